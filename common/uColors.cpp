#include "common/uColors.h"

#include "common/uNumberText.h"
#include "common/uText.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto NamedColors = std::to_array<TNamedColor>({
    {"clBlack", TColor{0x00000000}, "Black"},
    {"clMaroon", TColor{0x00000080}, "Maroon"},
    {"clGreen", TColor{0x00008000}, "Green"},
    {"clOlive", TColor{0x00008080}, "Olive"},
    {"clNavy", TColor{0x00800000}, "Navy"},
    {"clPurple", TColor{0x00800080}, "Purple"},
    {"clTeal", TColor{0x00808000}, "Teal"},
    {"clGray", TColor{0x00808080}, "Gray"},
    {"clSilver", TColor{0x00C0C0C0}, "Silver"},
    {"clRed", TColor{0x000000FF}, "Red"},
    {"clLime", TColor{0x0000FF00}, "Lime"},
    {"clYellow", TColor{0x0000FFFF}, "Yellow"},
    {"clBlue", TColor{0x00FF0000}, "Blue"},
    {"clFuchsia", TColor{0x00FF00FF}, "Fuchsia"},
    {"clAqua", TColor{0x00FFFF00}, "Aqua"},
    {"clWhite", TColor{0x00FFFFFF}, "White"},
    {"clMoneyGreen", TColor{0x00C0DCC0}, "Money Green"},
    {"clSkyBlue", TColor{0x00F0CAA6}, "Sky Blue"},
    {"clCream", TColor{0x00F0FBFF}, "Cream"},
    {"clMedGray", TColor{0x00A4A0A0}, "Medium Gray"},
    {"clActiveBorder", TColor{0xFF00000A}, "Active Border"},
    {"clActiveCaption", TColor{0xFF000002}, "Active Caption"},
    {"clAppWorkSpace", TColor{0xFF00000C}, "Application Workspace"},
    {"clBackground", TColor{0xFF000001}, "Background"},
    {"clBtnFace", TColor{0xFF00000F}, "Button Face"},
    {"clBtnHighlight", TColor{0xFF000014}, "Button Highlight"},
    {"clBtnShadow", TColor{0xFF000010}, "Button Shadow"},
    {"clBtnText", TColor{0xFF000012}, "Button Text"},
    {"clCaptionText", TColor{0xFF000009}, "Caption Text"},
    {"clDefault", TColor{0x20000000}, ""},
    {"clGradientActiveCaption", TColor{0xFF00001B}, "Gradient Active Caption"},
    {"clGradientInactiveCaption", TColor{0xFF00001C}, "Gradient Inactive Caption"},
    {"clGrayText", TColor{0xFF000011}, "Gray Text"},
    {"clHighlight", TColor{0xFF00000D}, "Highlight Background"},
    {"clHighlightText", TColor{0xFF00000E}, "Highlight Text"},
    {"clHotLight", TColor{0xFF00001A}, "Hot Light"},
    {"clInactiveBorder", TColor{0xFF00000B}, "Inactive Border"},
    {"clInactiveCaption", TColor{0xFF000003}, "Inactive Caption"},
    {"clInactiveCaptionText", TColor{0xFF000013}, "Inactive Caption Text"},
    {"clInfoBk", TColor{0xFF000018}, "Info Background"},
    {"clInfoText", TColor{0xFF000017}, "Info Text"},
    {"clMenu", TColor{0xFF000004}, "Menu Background"},
    {"clMenuBar", TColor{0xFF00001E}, "Menu Bar"},
    {"clMenuHighlight", TColor{0xFF00001D}, "Menu Highlight"},
    {"clMenuText", TColor{0xFF000007}, "Menu Text"},
    {"clNone", TColor{0x1FFFFFFF}, ""},
    {"clScrollBar", TColor{0xFF000000}, "Scroll Bar"},
    {"cl3DDkShadow", TColor{0xFF000015}, "3D Dark Shadow"},
    {"cl3DLight", TColor{0xFF000016}, "3D Light"},
    {"clWindow", TColor{0xFF000005}, "Window Background"},
    {"clWindowFrame", TColor{0xFF000006}, "Window Frame"},
    {"clWindowText", TColor{0xFF000008}, "Window Text"},
});

std::optional<std::uint32_t> TryTextToBits(std::string_view Text)
{
    while (SkipPrefix(Text, " ")) {
    }
    const bool Negative = TakeSign(Text) < 0;
    const bool Hex = std::ranges::any_of(std::array{"$", "x", "X", "0x", "0X"},
                                         [&](std::string_view Prefix) { return SkipPrefix(Text, Prefix); });
    const auto Magnitude = TryTextToInteger<std::uint32_t>(Text, Hex ? 16 : 10);
    // A decimal number is a signed value, while a hexadecimal one is any pattern of 32 bits.
    if (!Magnitude || (!Hex && *Magnitude > (Negative ? 0x80000000 : 0x7FFFFFFF)))
        return std::nullopt;
    return Negative ? 0 - *Magnitude : *Magnitude;
}

} // namespace

std::span<const TNamedColor> ColorTable()
{
    return NamedColors;
}

std::string ColorToText(TColor Color)
{
    for (const TNamedColor& Named : NamedColors)
        if (Named.Value == Color)
            return std::string(Named.Identifier);
    return "$" + HexDigits(static_cast<std::uint32_t>(Color), 8);
}

TColor TextToColor(std::string_view Text)
{
    for (const TNamedColor& Named : NamedColors)
        if (SameText(Named.Identifier, Text))
            return Named.Value;
    if (const auto Bits = TryTextToBits(Text))
        return TColor{*Bits};
    InvalidInteger(Text);
}
