// The values of binary and hexadecimal digits. Digits that fill the whole width are read as two's complement; more
// than that, leading zeros aside, raise EConversionError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// No digits at all are 0.
std::int32_t BinToInt(std::string_view Digits);

/// The bits from HighBit down to bit 0.
std::string IntToBin(std::int32_t Value, int HighBit);

/// No digits at all are an error.
std::int64_t HexToInt(std::string_view Digits);
