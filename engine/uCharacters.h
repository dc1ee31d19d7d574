// The character classes of the input language. Nothing outside ASCII belongs to one.
#pragma once

#include <string_view>

constexpr char EndOfText = '\0';

constexpr bool IsAlpha(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

/// The decimal point counts as a digit.
constexpr bool IsDigit(char C)
{
    return (C >= '0' && C <= '9') || C == '.';
}

/// The characters of a name.
constexpr bool IsAlNum(char C)
{
    return IsAlpha(C) || IsDigit(C) || C == '\'';
}

constexpr bool IsBinaryDigit(char C)
{
    return C == '0' || C == '1';
}

constexpr bool IsHexDigit(char C)
{
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

constexpr bool IsOperator(char C)
{
    return std::string_view("%*+-/=^").find(C) != std::string_view::npos;
}
