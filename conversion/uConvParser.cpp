#include "conversion/uConvParser.h"

#include "common/uFormat.h"
#include "common/uText.h"
#include "engine/uArithmetic.h"

#include <optional>
#include <utility>

namespace {

/// The words before the first "to" or "in" and, if there is such a keyword, those after it.
struct TUnitWords
{
    std::string From;
    std::optional<std::string> To;
};

TUnitWords ReadUnitWords(std::string_view Text)
{
    TUnitWords Words;
    while (!Text.empty()) {
        if (SkipPrefix(Text, " "))
            continue;
        const std::string_view Word = GetWord(Text, ' ', 1);
        Text.remove_prefix(Word.size());
        if (!Words.To && (SameText(Word, "to") || SameText(Word, "in"))) {
            Words.To.emplace();
            continue;
        }
        std::string& Side = Words.To ? *Words.To : Words.From;
        if (!Side.empty())
            Side += ' ';
        Side += Word;
    }
    return Words;
}

[[noreturn]] void UnknownUnit(std::string_view Word)
{
    throw EParserError(Format("Unknown unit '%s'", {Word}));
}

} // namespace

TConvParser::TConvParser(std::function<void()> ReportParseError) : FReportParseError(std::move(ReportParseError)) {}

Extended TConvParser::Evaluate(std::string_view Line)
{
    FText = Line;
    return Calculate();
}

Extended TConvParser::Calculate()
{
    try {
        FValue = FParser.Evaluate(FText);
        if (FParser.GetError()) {
            FReportParseError();
            return 0;
        }
    } catch (const EConversionError&) {
        throw EParserError("Expected: <Number> or <Math Expression>");
    }

    // A line without unit words keeps all its digits, which a conversion, done in doubles, would not.
    if (FText.empty() || FParser.GetPosition() > FText.size())
        return FValue;

    const TUnitWords Words = ReadUnitWords(std::string_view(FText).substr(FParser.GetPosition() - 1));
    const TUnitKind From = FindUnit(Words.From);
    if (Words.To && Words.To->empty())
        UnknownUnit("");
    return ConvertUnits(From, FindUnit(Words.To.value_or("")), FValue);
}

TUnitKind TConvParser::FindUnit(std::string_view Word)
{
    for (const TUnitRecord& Unit : UnitTable)
        if (SameText(Word, Unit.Name) || SameText(Word, Unit.Plural) || SameText(Word, Unit.Abbreviation))
            return Unit.Kind;
    UnknownUnit(Word);
}

Extended TConvParser::ConvertUnits(TUnitKind From, TUnitKind To, Extended Value)
{
    return Convert(Checked(static_cast<double>(Value)), UnitKindToConvType(From), UnitKindToConvType(To));
}

std::string_view GetWord(std::string_view Text, char Separator, std::size_t N)
{
    for (; N > 1; --N) {
        const std::size_t End = Text.find(Separator);
        if (End == std::string_view::npos)
            return {};
        Text.remove_prefix(End + 1);
    }
    return N == 0 ? std::string_view() : Text.substr(0, Text.find(Separator));
}
