#include "common/uText.h"

#include <algorithm>

namespace {

char ToUpper(char C)
{
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

} // namespace

std::string UpperCase(std::string_view Text)
{
    std::string Result(Text);
    std::ranges::transform(Result, Result.begin(), ToUpper);
    return Result;
}

bool SameText(std::string_view Left, std::string_view Right)
{
    return std::ranges::equal(Left, Right, {}, ToUpper, ToUpper);
}

std::string_view Trim(std::string_view Text)
{
    constexpr std::string_view Blanks = " \t";
    const std::size_t First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

bool SkipPrefix(std::string_view& Text, std::string_view Prefix)
{
    if (!Text.starts_with(Prefix))
        return false;
    Text.remove_prefix(Prefix.size());
    return true;
}

std::string_view TakePrefix(std::string_view& Text, std::size_t Count)
{
    const std::string_view Taken = Text.substr(0, Count);
    Text.remove_prefix(Taken.size());
    return Taken;
}

std::string_view CutText(std::string_view Text, std::size_t MaxBytes)
{
    const auto ContinuesCharacter = [](char C) { return (C & 0xC0) == 0x80; };
    while (MaxBytes > 0 && MaxBytes < Text.size() && ContinuesCharacter(Text[MaxBytes]))
        --MaxBytes;
    return Text.substr(0, MaxBytes);
}

std::string_view BeforeNul(std::string_view Text)
{
    return Text.substr(0, Text.find('\0'));
}

std::vector<std::string> SplitLines(std::string_view Text)
{
    std::vector<std::string> Lines;
    while (!Text.empty()) {
        Lines.emplace_back(TakePrefix(Text, Text.find_first_of("\r\n")));
        SkipPrefix(Text, "\r");
        SkipPrefix(Text, "\n");
    }
    return Lines;
}

std::string HexDigits(std::uint64_t Value, std::size_t Count)
{
    std::string Digits(Count, '0');
    for (auto Digit = Digits.rbegin(); Digit != Digits.rend(); ++Digit, Value /= 16)
        *Digit = "0123456789ABCDEF"[Value % 16];
    return Digits;
}
