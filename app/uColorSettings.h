// The four colours with which a math sheet builds its rows.
#pragma once

#include "common/uColors.h"

#include <array>
#include <string>
#include <string_view>

/// Of "+", "-", "×", "÷" and exponents.
inline TColor OperatorColor = clBlack;
/// Of numbers, names, "," and "%". Parentheses and "=" have fixed colours.
inline TColor BracketColor = clBlack;
/// Behind a row's number.
inline TColor GutterColor = clBlack;
inline TColor ResultColor = clBlack;

enum TColorIndex { ciOperator, ciBracket, ciGutter, ciResult };

struct TColorSetting
{
    std::string_view Key;
    TColor* Value;
};

/// In the order of TColorIndex.
inline constexpr std::array ColorSettings{
    TColorSetting{"OperatorColor", &OperatorColor},
    TColorSetting{"BracketColor", &BracketColor},
    TColorSetting{"GutterColor", &GutterColor},
    TColorSetting{"ResultColor", &ResultColor},
};

/// "#RRGGBB".
std::string ColorToHTML(TColor Color);

std::string GetColorHTML(TColorIndex Index);
