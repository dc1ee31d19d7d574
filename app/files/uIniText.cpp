#include "app/files/uIniText.h"

#include "common/uFormat.h"
#include "common/uText.h"

#include <algorithm>

namespace {

// Some editors put this first. Taken for text, it would hide the first section, which would then be lost.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

auto* FindLast(auto& Items, const auto& Matches)
{
    const auto Found = std::find_if(Items.rbegin(), Items.rend(), Matches);
    return Found == Items.rend() ? nullptr : &*Found;
}

auto* FindSection(auto& Sections, std::string_view Name)
{
    return FindLast(Sections, [&](const auto& Section) { return SameText(Section.Name, Name); });
}

auto* FindKey(auto& Lines, std::string_view Key)
{
    return FindLast(Lines, [&](const auto& Line) { return Line.Value && SameText(Line.Key, Key); });
}

} // namespace

TIniText::TIniText(std::string_view Text) : FHasByteOrderMark(SkipPrefix(Text, ByteOrderMark))
{
    for (const std::string& Untrimmed : SplitLines(Text)) {
        const std::string_view Line = Trim(Untrimmed);
        if (Line.starts_with('[') && Line.ends_with(']')) {
            FSections.push_back({std::string(Trim(Line.substr(1, Line.size() - 2))), {}});
        } else if (!Line.empty() && !Line.starts_with(';') && !FSections.empty()) {
            const std::size_t Equals = Line.find('=');
            TLine& Added = FSections.back().Lines.emplace_back();
            Added.Key = Trim(Line.substr(0, Equals));
            if (Equals != std::string_view::npos)
                Added.Value = Trim(Line.substr(Equals + 1));
        }
    }
}

std::optional<std::string> TIniText::Read(std::string_view Section, std::string_view Key) const
{
    const TSection* Found = FindSection(FSections, Section);
    const TLine* Line = Found ? FindKey(Found->Lines, Key) : nullptr;
    return Line ? Line->Value : std::nullopt;
}

void TIniText::Write(std::string_view Section, std::string_view Key, std::string_view Value)
{
    TSection* Found = FindSection(FSections, Section);
    if (!Found)
        Found = &FSections.emplace_back(TSection{std::string(Section), {}});
    TLine* Line = FindKey(Found->Lines, Key);
    if (!Line)
        Line = &Found->Lines.emplace_back();
    *Line = {std::string(Key), std::string(Value)};
}

std::string TIniText::Text() const
{
    std::string Result(FHasByteOrderMark ? ByteOrderMark : "");
    for (const TSection& Section : FSections) {
        Result += Format("[%s]\r\n", {Section.Name});
        for (const auto& [Key, Value] : Section.Lines)
            Result += Value ? Format("%s=%s\r\n", {Key, *Value}) : Key + "\r\n";
        Result += "\r\n";
    }
    return Result;
}
