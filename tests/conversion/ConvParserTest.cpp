#include "common/uText.h"
#include "conversion/uConvParser.h"
#include "tests/support/uSandbox.h"

class ConvParser : public testing::Test
{
protected:
    int ParseErrors = 0;
    TConvParser Parser{[this] { ++ParseErrors; }};
};

TEST_F(ConvParser, ConvertsEveryUnit)
{
    for (const auto& [Line, Shown] : TCases{{"5 m to ft", "16.4041995"},
                                            {"5Meters IN foot", "16.4041995"},
                                            {"5 m   to  ft ", "16.4041995"},
                                            {"1/3 m to ft", "1.0936133"},
                                            {"1 mi to km", "1.609344"},
                                            {"3*10^3 m to km", "3"},
                                            {"1 yd to inches", "36"},
                                            {"12 \" to cm", "30.48"},
                                            {"100 c to fahrenheit", "212"},
                                            {"0 c to fahrenheit", "32"},
                                            {"212 fahrenheit to kelvin", "373.15"},
                                            {"5 c", "278.15"},
                                            {"300 to c", "26.85"},
                                            {"1 t to lbs", "2,000"},
                                            {"1 stone to oz", "224"},
                                            {"1 lbs to g", "453.59237"},
                                            {"1 kg to mg", "1,000,000"}})
        EXPECT_EQ(FormatNumber(Parser.Evaluate(Line)), Shown) << Line;
    EXPECT_EQ(ParseErrors, 0);
}

TEST_F(ConvParser, OnlyRealConversionsGoThroughDoubles)
{
    EXPECT_EQ(FormatNumber(Parser.Evaluate("1234567890.12 ")), "1,234,567,890.12");
    EXPECT_EQ(FormatNumber(Parser.Evaluate("10^400")), "1E400");
    EXPECT_EQ(Parser.Evaluate("1/3 c to c"), Extended{1.0 / 3});
    EXPECT_EQ(Parser.Evaluate(""), 0);
}

TEST_F(ConvParser, RaisesUnitErrors)
{
    for (const auto& Case : TCases{{"5 m to kg", "Incompatible conversion types [Meters, Kilograms]"},
                                   {"5 m", "Incompatible conversion types [Meters, Kelvin]"},
                                   {"5 km to furlongs", "Unknown unit 'furlongs'"},
                                   {"5 sea  miles to parsec", "Unknown unit 'sea miles'"},
                                   {"12 in to cm", "Unknown unit 'to cm'"},
                                   {"5 c in ", "Unknown unit ''"},
                                   {"5" + Repeat(" m", 200), "Unknown unit 'm" + Repeat(" m", 199) + "'"},
                                   {"10^400 m to km", "Floating point overflow"},
                                   {"10^308 km to mi", "Floating point overflow"},
                                   {"10^308 m to cm", "Floating point overflow"}})
        EXPECT_EQ(FailureOf([&] { Parser.Evaluate(Case.first); }), Case.second) << Case.first;
}

TEST_F(ConvParser, ReportsARejectedLineAndGivesZero)
{
    EXPECT_EQ(Parser.Evaluate("1/0 m to furlongs"), 0);
    EXPECT_EQ(Parser.Evaluate("sqrt(-1) + 5"), 0);
    EXPECT_EQ(ParseErrors, 2);
}

TEST_F(ConvParser, StoresValuesBeforeTheConversion)
{
    Parser.Evaluate("x = 5 m to ft");
    EXPECT_THAT(Parser.GetVariables(), testing::IsSupersetOf({"x=5", "Ans=5"}));
}

TEST_F(ConvParser, GivesWhatTheReadmeSays)
{
    const std::string Readme = ReadFile(README);
    const std::size_t Table = Readme.find("| line | result |");
    const TStrings Rows = SplitLines(Readme.substr(Table, Readme.find("\n\n", Table) - Table));
    ASSERT_GT(Rows.size(), 10U);
    for (auto Row = Rows.begin() + 2; Row != Rows.end(); ++Row)
        EXPECT_EQ(FormatNumber(Parser.Evaluate(GetWord(*Row, '`', 2))), Trim(GetWord(*Row, '|', 3))) << *Row;
    EXPECT_EQ(ParseErrors, 0);
}

TEST(GetWord, CountsFieldsFromOne)
{
    for (const auto& [N, Word] : TTable<int>{{0, ""}, {1, "a"}, {2, ""}, {3, "bc"}, {4, ""}})
        EXPECT_EQ(GetWord("a  bc", ' ', N), Word) << N;
    EXPECT_EQ(GetWord(Repeat("a ", 300) + "z", ' ', 301), "z");
}
