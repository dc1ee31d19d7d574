#pragma once

#include "common/uExceptions.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// A directive does not fit its argument, or has none.
class EFormatError : public EException
{
public:
    using EException::EException;
};

template <typename T>
concept EnumerationOrReal = std::is_enum_v<T> || std::floating_point<T>;

/// One argument of Format, with its kind. It refers to a text without copying it.
struct TFormatArg
{
    TFormatArg(std::integral auto Integer) : Value(static_cast<std::int64_t>(Integer)) {}
    TFormatArg(char Character) : Value(Character) {}
    /// These would otherwise be converted to a character.
    TFormatArg(EnumerationOrReal auto) = delete;
    TFormatArg(const char* Text) : Value(std::string_view(Text)) {}
    TFormatArg(std::string_view Text) : Value(Text) {}
    TFormatArg(const std::string& Text) : Value(std::string_view(Text)) {}
    TFormatArg(const void* Address) : Value(Address) {}

    std::variant<std::int64_t, char, std::string_view, const void*> Value;
};

using TFormatArgs = std::initializer_list<TFormatArg>;

/// Fills the directives of Pattern: "%s" takes a text or a character, "%d" an integer, "%p" an address (written as
/// eight hexadecimal digits), and "%%" is a percent sign. "%1:d" takes argument 1, counted from 0, and the directives
/// after it go on from there.
std::string Format(std::string_view Pattern, TFormatArgs Args);
