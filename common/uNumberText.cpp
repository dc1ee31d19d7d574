#include "common/uNumberText.h"

#include "common/uFormat.h"
#include "common/uText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int ExtendedDigits = 18;
constexpr int StoredDigits = 15;
constexpr int ShownDecimals = 7;

/// The magnitude 0.Digits × 10^Exponent.
struct TDecimal
{
    std::string Digits;
    int Exponent = 0;

    /// The first 18 digits of a normal value.
    static TDecimal Of(Extended Value)
    {
        std::array<char, 32> Buffer{};
        const auto Written = std::to_chars(Buffer.begin(), Buffer.end(), std::fabs(Value),
                                           std::chars_format::scientific, ExtendedDigits - 1);
        const std::string_view Text(Buffer.begin(), Written.ptr); // d.ddde+dd
        std::string_view Power = Text.substr(Text.find('e') + 1);
        SkipPrefix(Power, "+");
        return {std::string(1, Text[0]).append(Text.substr(2, ExtendedDigits - 1)), *TryTextToInteger<int>(Power) + 1};
    }

    /// Rounds half up to Count digits, and drops trailing zeros.
    void Round(int Count)
    {
        const bool Up = Count >= 0 && Count < std::ssize(Digits) && Digits[Count] >= '5';
        Digits.resize(std::clamp(Count, 0, ExtendedDigits));
        Digits.erase(Digits.find_last_not_of(Up ? '9' : '0') + 1);
        if (!Up)
            return;
        if (Digits.empty()) {
            Digits.push_back('0');
            ++Exponent;
        }
        ++Digits.back();
    }

    std::string IntegerDigits() const
    {
        std::string Result = Digits;
        Result.resize(std::max(Exponent, 0), '0');
        return Result;
    }

    /// The decimal separator and the digits after it; nothing for a whole number.
    std::string Fraction() const
    {
        if (Exponent >= std::ssize(Digits))
            return {};
        return Separators.Decimal + std::string(std::max(-Exponent, 0), '0') + Digits.substr(std::max(Exponent, 0));
    }
};

std::string Sign(Extended Value)
{
    return Value < 0 ? "-" : "";
}

std::string Grouped(std::string_view Digits)
{
    std::string Result;
    for (std::size_t Index = 0; Index < Digits.size(); ++Index) {
        if (Index > 0 && (Digits.size() - Index) % 3 == 0)
            Result += Separators.Thousands;
        Result += Digits[Index];
    }
    return Result;
}

std::string_view TakeDigits(std::string_view& Text)
{
    return TakePrefix(Text, Text.find_first_not_of("0123456789"));
}

std::int64_t TakeExponent(std::string_view& Text)
{
    if (!SkipPrefix(Text, "E") && !SkipPrefix(Text, "e"))
        return 0;
    const std::int64_t Direction = TakeSign(Text);
    const std::string_view Digits = TakeDigits(Text);
    return Digits.empty() ? 0 : Direction * TryTextToInteger<int>(Digits).value_or(std::numeric_limits<int>::max());
}

/// Digits × 10^Exponent, if that is zero or a normal value.
std::optional<Extended> NormalValue(const std::string& Digits, std::int64_t Exponent)
{
    const std::string Text = Format("0%se%d", {Digits, Exponent});
    Extended Value = 0;
    if (std::from_chars(Text.data(), Text.data() + Text.size(), Value).ec != std::errc())
        return std::nullopt;
    return Value;
}

/// Digits × 10^Exponent, unless that is too large.
std::optional<Extended> DecimalValue(std::string Digits, std::int64_t Exponent)
{
    Digits.erase(0, Digits.find_first_not_of('0'));
    const std::optional<Extended> Value = NormalValue(Digits, Exponent);
    if (Value || std::ssize(Digits) + Exponent > 0)
        return Value;
    // from_chars refuses an underflow too, which for us passes quietly.
    return NormalValue(Digits, Exponent + 20).value_or(0) / 1e20L;
}

} // namespace

std::string NumberToText(Extended Value)
{
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Sign(Value) + "INF";
    if (!std::isnormal(Value))
        return "0";

    TDecimal Decimal = TDecimal::Of(Value);
    Decimal.Round(StoredDigits);
    std::string Power;
    if (Decimal.Exponent < -3 || Decimal.Exponent > StoredDigits) {
        Power = Format("E%d", {Decimal.Exponent - 1});
        Decimal.Exponent = 1;
    }
    return Sign(Value) + (Decimal.Exponent > 0 ? Decimal.IntegerDigits() : "0") + Decimal.Fraction() + Power;
}

Extended TextToNumber(std::string_view Text, std::string_view DecimalSeparator)
{
    std::string_view Rest = Trim(Text);
    const int Direction = TakeSign(Rest);
    const bool HasMagnitude = !Rest.empty();
    std::string Digits(TakeDigits(Rest));
    const std::string_view Decimals = SkipPrefix(Rest, DecimalSeparator) ? TakeDigits(Rest) : "";
    Digits += Decimals;
    const std::int64_t Exponent = TakeExponent(Rest) - std::ssize(Decimals);

    const std::optional<Extended> Magnitude = DecimalValue(std::move(Digits), Exponent);
    if (!HasMagnitude || !Rest.empty() || !Magnitude)
        throw EConversionError(Format("'%s' is not a valid floating point value", {Text}));
    return Direction * *Magnitude;
}

std::string FormatNumber(Extended Value)
{
    if (!std::isnormal(Value))
        return NumberToText(Value);

    TDecimal Decimal = TDecimal::Of(Value);
    Decimal.Round(Decimal.Exponent + ShownDecimals);
    if (Decimal.Exponent > ExtendedDigits)
        return NumberToText(Value);
    if (Decimal.Digits.empty())
        return "0";
    return Sign(Value) + Grouped(Decimal.IntegerDigits()) + Decimal.Fraction();
}

int TakeSign(std::string_view& Text)
{
    return !SkipPrefix(Text, "+") && SkipPrefix(Text, "-") ? -1 : 1;
}

void InvalidInteger(std::string_view Text)
{
    throw EConversionError(Format("'%s' is not a valid integer value", {Text}));
}
