// The libFuzzer target for everything that reads outside input. PILVO_FUZZ_READER names the reader; see scripts/fuzz.

#include "app/files/uIniText.h"
#include "app/files/uRichText.h"
#include "app/files/uSheetFile.h"
#include "app/uApplication.h"
#include "app/uColorSettings.h"
#include "app/uRowHtml.h"
#include "app/widgets/uHtmlCell.h"
#include "common/uAssert.h"
#include "common/uFormat.h"
#include "conversion/uConvParser.h"
#include "engine/uArithmetic.h"

#include <cmath>
#include <map>

namespace {

/// Raising TRefusal is a reader's right. Any other exception, a failed assertion among them, is a finding.
template <typename... TRefusal>
void Allowing(const auto& Read)
{
    try {
        Read();
    } catch (const EException& Error) {
        if (!(dynamic_cast<const TRefusal*>(&Error) || ...))
            throw;
    }
}

void Lines(std::string_view Input)
{
    TConvParser Parser([] {});
    for (const std::string& Line : SplitLines(Input)) {
        Extended Value = 0;
        Allowing<EParserError, EIncompatibleUnits, EArithmeticError>([&] { Value = Parser.Evaluate(Line); });
        PILVO_ASSERT(std::isfinite(TextToNumber(NumberToText(Value))), "A value is finite, and reads back");
        TSheetRecord().Exp.Set(Line);
        const std::string Result = FormatNumber(Value);
        const auto Cells = ReadHtmlRow(RowHtml(1, ColorizeTokens(Parser.GetParser().GetTokens()), Result));
        PILVO_ASSERT(Cells.size() == 3 && Cells[2].Text == Result.c_str(), "A row is well formed");
    }
}

void Settings(std::string_view Input)
{
    TIniText Content(Input);
    for (const TColorSetting& Setting : ColorSettings) {
        TColor Color = clBlack;
        Allowing<EConversionError>([&] { Color = TextToColor(Content.Read("Settings", Setting.Key).value_or("")); });
        PILVO_ASSERT(ColorToHTML(Color).size() == 7 && TextToColor(ColorToText(Color)) == Color, "A colour reads back");
        Content.Write("Settings", Setting.Key, ColorToText(Color));
    }
    PILVO_ASSERT(TIniText(Content.Text()).Text() == Content.Text(), "A second rewrite changes nothing");
}

void Help(std::string_view Input)
{
    QTextDocument Document;
    ReadRichText(Input, Document);
}

void Sheet(std::string_view Input)
{
    Allowing<ESheetFileError>([&] {
        const TSheetFile File = ReadSheetFile(Input);
        const auto& [Progname, Version, SheetName, Reserved] = File.Header;
        const std::string Values =
            Format("%s%s%s%s%s%s", {Progname.Get(), Version.Get(), SheetName.Get(), Reserved.Get(),
                                    File.Record.Exp.Get(), File.Record.Result.Get()});
        PILVO_ASSERT(Values.size() < sizeof File, "The values stay inside their fields");
    });
}

void (*Reader)(std::string_view) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*ArgCount*/, char*** Args)
{
    const std::map<QString, decltype(Reader)> Readers{
        {"lines", Lines}, {"settings", Settings}, {"help", Help}, {"sheet", Sheet}};
    Reader = Readers.at(qEnvironmentVariable("PILVO_FUZZ_READER"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new TApplication(**Args); // libFuzzer never returns, so it lives to the end as qApp
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    Reader({reinterpret_cast<const char*>(Data), Size});
    return 0;
}
