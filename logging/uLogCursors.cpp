#include "logging/uLogCursors.h"

#include <array>

namespace {

struct TNamedCursor
{
    std::string_view Name;
    std::int32_t Value;
};

constexpr auto LogCursorMap = std::to_array<TNamedCursor>({
    {"crDefault", 0},   {"crArrow", -2},    {"crCross", -3},     {"crIBeam", -4},    {"crSizeNESW", -6},
    {"crSizeNS", -7},   {"crSizeNWSE", -8}, {"crSizeWE", -9},    {"crUpArrow", -10}, {"crHourGlass", -11},
    {"crDrag", -12},    {"crNoDrop", -13},  {"crHSplit", -14},   {"crVSplit", -15},  {"crMultiDrag", -16},
    {"crSQLWait", -17}, {"crNo", -18},      {"crAppStart", -19}, {"crHelp", -20},    {"crHandPoint", -21},
    {"crSizeAll", -22}, {"crSize", -22},
});

} // namespace

std::optional<std::string_view> LogCursorToIdent(std::int32_t Value)
{
    for (const TNamedCursor& Cursor : LogCursorMap)
        if (Cursor.Value == Value)
            return Cursor.Name;
    return std::nullopt;
}

std::string LogCursorToString(TCursor Cursor)
{
    const auto Value = static_cast<std::int16_t>(Cursor);
    if (const auto Name = LogCursorToIdent(Value))
        return std::string(*Name);
    return std::to_string(Value);
}
