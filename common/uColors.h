// Colour values, and their texts in the settings file and the diagnostic log.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A plain colour 0x00BBGGRR or, with the highest bit set, the system's colour for the display element whose number
/// is the lowest byte.
enum class TColor : std::uint32_t {};

inline constexpr TColor clBlack{0x00000000};
inline constexpr TColor clWindow{0xFF000005};

struct TNamedColor
{
    std::string_view Identifier;
    TColor Value;
    /// Empty for the two values that are not offered to the user.
    std::string_view ShownName;
};

std::span<const TNamedColor> ColorTable();

/// The identifier, or else "$" and eight hexadecimal digits.
std::string ColorToText(TColor Color);

/// Reads an identifier, or a decimal or hexadecimal number. Raises EConversionError for anything else.
TColor TextToColor(std::string_view Text);
