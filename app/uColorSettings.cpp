#include "app/uColorSettings.h"

#include "app/widgets/uSystemColors.h"
#include "common/uText.h"

std::string ColorToHTML(TColor Color)
{
    return "#" + HexDigits(ToQColor(Color).rgb(), 6);
}

std::string GetColorHTML(TColorIndex Index)
{
    return ColorToHTML(*ColorSettings[Index].Value);
}
