// Helpers for UTF-8 text. Letter case is that of ASCII alone, whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string UpperCase(std::string_view Text);

/// Whether the texts are equal but for letter case.
bool SameText(std::string_view Left, std::string_view Right);

/// The text without the spaces and tabs around it.
std::string_view Trim(std::string_view Text);

/// Removes Prefix from the front of Text if it stands there, and tells whether it did.
bool SkipPrefix(std::string_view& Text, std::string_view Prefix);

/// Removes the first Count bytes of Text, or all if it has fewer, and gives them.
std::string_view TakePrefix(std::string_view& Text, std::size_t Count);

/// As much of the text as fits MaxBytes without splitting a character.
std::string_view CutText(std::string_view Text, std::size_t MaxBytes);

/// The text before its first NUL, or all of it.
std::string_view BeforeNul(std::string_view Text);

/// The lines of a text, each of which ends at CR, LF or CR LF, or with the text. An empty text has none.
std::vector<std::string> SplitLines(std::string_view Text);

/// The lowest Count digits of the value, in upper-case hexadecimal.
std::string HexDigits(std::uint64_t Value, std::size_t Count);
