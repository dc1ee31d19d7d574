#include "engine/uLiterals.h"

#include "common/uFormat.h"
#include "common/uNumberText.h"

#include <bitset>

std::int32_t BinToInt(std::string_view Digits)
{
    if (Digits.empty())
        return 0;
    if (const auto Bits = TryTextToInteger<std::uint32_t>(Digits, 2))
        return static_cast<std::int32_t>(*Bits);
    InvalidInteger(Format("0b%s", {Digits}));
}

std::string IntToBin(std::int32_t Value, int HighBit)
{
    return std::bitset<32>(static_cast<std::uint32_t>(Value)).to_string().substr(31 - HighBit);
}

std::int64_t HexToInt(std::string_view Digits)
{
    if (const auto Bits = TryTextToInteger<std::uint64_t>(Digits, 16))
        return static_cast<std::int64_t>(*Bits);
    InvalidInteger(Format("$%s", {Digits}));
}
