#pragma once

#include "conversion/uUnits.h"
#include "engine/uMathParser.h"

#include <functional>
#include <string>
#include <string_view>

class EParserError : public EException
{
public:
    using EException::EException;
};

/// Evaluates the whole lines of one sheet: an expression, then perhaps unit words, as in "5 m to ft".
class TConvParser
{
public:
    /// ReportParseError is called for each line that the engine rejects.
    explicit TConvParser(std::function<void()> ReportParseError);

    /// The value of the line, or 0 after a parse error. Unit words that make no conversion raise EParserError,
    /// EIncompatibleUnits or EArithmeticError; by then the engine has stored "Ans" and made the line's assignments.
    Extended Evaluate(std::string_view Line);

    TMathParser& GetParser() { return FParser; }
    const std::vector<std::string>& GetVariables() const { return FParser.GetVariables(); }

    /// Raises EParserError for a word that names no unit.
    static TUnitKind FindUnit(std::string_view Word);
    static const TConvType& UnitKindToConvType(TUnitKind Kind) { return ConvTypeOf(Kind); }
    static Extended ConvertUnits(TUnitKind From, TUnitKind To, Extended Value);

private:
    Extended Calculate();

    TMathParser FParser;
    std::string FText;
    Extended FValue = 0;
    std::function<void()> FReportParseError;
};

/// Field N of the text, counted from 1, or nothing if it has fewer. Two separators in a row enclose an empty field.
std::string_view GetWord(std::string_view Text, char Separator, std::size_t N);
