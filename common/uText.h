// Helpers for UTF-8 text. Letter case is that of ASCII alone, whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::string UpperCase(std::string_view Text);

/// Whether the texts are equal but for letter case.
bool SameText(std::string_view Left, std::string_view Right);

/// The text without the spaces and tabs around it.
std::string_view Trim(std::string_view Text);

/// Removes Prefix from the front of Text if it stands there, and tells whether it did.
bool SkipPrefix(std::string_view& Text, std::string_view Prefix);

/// The lowest Count digits of the value, in upper-case hexadecimal.
std::string HexDigits(std::uint64_t Value, std::size_t Count);
