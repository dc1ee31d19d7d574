#include "common/uFormat.h"

#include "common/uText.h"

#include <charconv>

namespace {

[[noreturn]] void InvalidFormat(std::string_view Pattern)
{
    throw EFormatError("Format '" + std::string(Pattern) + "' invalid or incompatible with argument");
}

/// Takes an argument number such as "1:" from the front of Rest, if there is one.
void ReadArgumentNumber(std::string_view& Rest, std::size_t& Number)
{
    std::size_t Value = 0;
    const auto [End, Error] = std::from_chars(Rest.begin(), Rest.end(), Value);
    std::string_view AfterDigits(End, Rest.end());
    if (Error == std::errc() && SkipPrefix(AfterDigits, ":")) {
        Number = Value;
        Rest = AfterDigits;
    }
}

/// Appends the argument as the directive asks, and tells whether the two fit.
bool AppendArgument(std::string& Result, char Directive, const TFormatArg& Arg)
{
    if (const auto* Text = std::get_if<std::string_view>(&Arg.Value); Text && Directive == 's')
        Result += *Text;
    else if (const auto* Character = std::get_if<char>(&Arg.Value); Character && Directive == 's')
        Result += *Character;
    else if (const auto* Integer = std::get_if<std::int64_t>(&Arg.Value); Integer && Directive == 'd')
        Result += std::to_string(*Integer);
    else if (const auto* Address = std::get_if<const void*>(&Arg.Value); Address && Directive == 'p')
        Result += HexDigits(reinterpret_cast<std::uintptr_t>(*Address), 8);
    else
        return false;
    return true;
}

} // namespace

std::string Format(std::string_view Pattern, TFormatArgs Args)
{
    std::string Result;
    std::string_view Rest = Pattern;
    std::size_t Next = 0;
    for (auto Percent = Rest.find('%'); Percent != std::string_view::npos; Percent = Rest.find('%')) {
        Result += Rest.substr(0, Percent);
        Rest.remove_prefix(Percent + 1);
        if (SkipPrefix(Rest, "%")) {
            Result += '%';
            continue;
        }
        ReadArgumentNumber(Rest, Next);
        if (Rest.empty())
            InvalidFormat(Pattern);
        if (Next >= Args.size())
            throw EFormatError("No argument for format '" + std::string(Pattern) + "'");
        if (!AppendArgument(Result, Rest.front(), Args.begin()[Next++]))
            InvalidFormat(Pattern);
        Rest.remove_prefix(1);
    }
    Result += Rest;
    return Result;
}
