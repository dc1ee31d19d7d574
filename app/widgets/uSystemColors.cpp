#include "app/widgets/uSystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct TDisplayElement
{
    std::uint8_t Number;
    QPalette::ColorRole Role;
    QPalette::ColorGroup Group = QPalette::Active;
};

constexpr auto DisplayElements = std::to_array<TDisplayElement>({
    {0x00, QPalette::Mid},                      // scroll bar
    {0x01, QPalette::Dark},                     // desktop background
    {0x02, QPalette::Highlight},                // active caption
    {0x03, QPalette::Mid},                      // inactive caption
    {0x04, QPalette::Window},                   // menu
    {0x05, QPalette::Base},                     // window
    {0x06, QPalette::Shadow},                   // window frame
    {0x07, QPalette::WindowText},               // menu text
    {0x08, QPalette::Text},                     // window text
    {0x09, QPalette::HighlightedText},          // caption text
    {0x0A, QPalette::Mid},                      // active border
    {0x0B, QPalette::Window},                   // inactive border
    {0x0C, QPalette::Dark},                     // application workspace
    {0x0D, QPalette::Highlight},                // highlight
    {0x0E, QPalette::HighlightedText},          // highlight text
    {0x0F, QPalette::Button},                   // button face
    {0x10, QPalette::Dark},                     // button shadow
    {0x11, QPalette::Text, QPalette::Disabled}, // grey text
    {0x12, QPalette::ButtonText},               // button text
    {0x13, QPalette::WindowText},               // inactive caption text
    {0x14, QPalette::Light},                    // button highlight
    {0x15, QPalette::Shadow},                   // 3D dark shadow
    {0x16, QPalette::Midlight},                 // 3D light
    {0x17, QPalette::ToolTipText},              // info text
    {0x18, QPalette::ToolTipBase},              // info background
    {0x1A, QPalette::Link},                     // hot light
    {0x1B, QPalette::Highlight},                // gradient of the active caption
    {0x1C, QPalette::Midlight},                 // gradient of the inactive caption
    {0x1D, QPalette::Highlight},                // menu highlight
    {0x1E, QPalette::Window},                   // menu bar
});

constexpr std::uint32_t SystemColorBit = 0x80000000;

} // namespace

QColor ToQColor(TColor Color)
{
    const auto Bits = static_cast<std::uint32_t>(Color);
    const auto Byte = [Bits](int Index) { return static_cast<std::uint8_t>(Bits >> (8 * Index)); };
    if (!(Bits & SystemColorBit))
        return {Byte(0), Byte(1), Byte(2)};
    for (const TDisplayElement& Element : DisplayElements)
        if (Element.Number == Byte(0))
            return QGuiApplication::palette().color(Element.Group, Element.Role);
    return Qt::black;
}

TColor FromQColor(const QColor& Color)
{
    return static_cast<TColor>(Color.red() | Color.green() << 8 | Color.blue() << 16);
}
