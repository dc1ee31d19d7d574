// The names of mouse cursors in an object dump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TCursor : std::int16_t {};

std::optional<std::string_view> LogCursorToIdent(std::int32_t Value);

/// The name, or else the value in decimal.
std::string LogCursorToString(TCursor Cursor);
