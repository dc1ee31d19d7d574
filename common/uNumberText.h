// Numbers as text: the 15-digit form in which they are stored, and the form in which they are shown.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "Pilvo computes in the 80-bit extended format");

/// Either separator may be several bytes long, and the second may be empty.
struct TSeparators
{
    std::string Decimal = ".";
    std::string Thousands = ",";
};

/// The separators of the user's regional settings.
inline TSeparators Separators;

/// The number text: 15 significant digits, as in "0.25" and "1.5E-7".
std::string NumberToText(Extended Value);

/// Reads a number text back. Raises EConversionError if it is none, or is too large.
Extended TextToNumber(std::string_view Text, std::string_view DecimalSeparator = Separators.Decimal);

/// The display format "#,#.#######;;0": grouped digits and at most seven decimals, as in "1,000" and ".6666667".
std::string FormatNumber(Extended Value);

/// The integer that the whole text spells, if it does and T can hold it.
template <typename T>
std::optional<T> TryTextToInteger(std::string_view Text, int Base = 10)
{
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value, Base);
    if (Error != std::errc() || End != Text.data() + Text.size())
        return std::nullopt;
    return Value;
}

/// Removes a "+" or "-" from the front of the text. Gives -1 for a "-", and otherwise 1.
int TakeSign(std::string_view& Text);

/// Raises the EConversionError for a text that should have been an integer.
[[noreturn]] void InvalidInteger(std::string_view Text);
