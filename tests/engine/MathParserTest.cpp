#include "engine/uMathParser.h"
#include "tests/support/uSandbox.h"

#include <sstream>

namespace {

/// Evaluates the lines, which "|" separates, on a new engine, and describes the outcome of the last.
std::string Outcome(const std::string& Lines)
{
    TMathParser Engine;
    std::istringstream Stream(Lines);
    std::string Result;
    for (std::string Line; std::getline(Stream, Line, '|');) {
        Result = FormatNumber(Engine.Evaluate(Line));
        if (Engine.GetError())
            Result = Result == "0" ? "fails" : Format("fails with %s", {Result});
        else if (Engine.GetPosition() <= Line.size())
            Result += " before " + Line.substr(Engine.GetPosition() - 1);
    }
    return Result;
}

void ExpectOutcomes(const TCases& Cases)
{
    for (const auto& [Lines, Expected] : Cases)
        EXPECT_EQ(Outcome(Lines), Expected) << Lines.substr(0, 80);
}

void ExpectFailures(const TStrings& Cases)
{
    for (const std::string& Lines : Cases)
        ExpectOutcomes({{Lines, "fails"}});
}

} // namespace

TEST(MathParser, ReadsLiterals)
{
    ExpectOutcomes({{"1 000", "1,000"},
                    {"007", "7"},
                    {"5.", "5"},
                    {".", "0"},
                    {"." + Repeat("0", 6000) + "1", "0"},
                    {"1e3", "1 before e3"},
                    {"0c", "0 before c"},
                    {"0 b101", "5"},
                    {"0b", "0"},
                    {"0b2", "0 before 2"},
                    {"0B1", "0 before B1"},
                    {"0b00" + Repeat("1", 32), "-1"},
                    {"0b(2.9)", "2"},
                    {"0b(-1)", "131,071"},
                    {"0x1F + 0h1f", "62"},
                    {"0h" + Repeat("0", 18) + "1", "1"},
                    {"0h" + Repeat("F", 16), "-1"}});
    ExpectFailures(
        {"1.2.3", "0..", Repeat("9", 5000), "0b" + Repeat("1", 33), "0b(2^63)", "0x", "0x" + Repeat("1", 17)});
}

TEST(MathParser, AppliesOperators)
{
    ExpectOutcomes({{"2+3*4", "14"},
                    {"(2+3)*4", "20"},
                    {"8/2/2", "2"},
                    {"2 - -3", "5"},
                    {"2 + -3", "-1"},
                    {"--3", "3"},
                    {"7%-3", "1"},
                    {"(-7)%3", "-1"},
                    {"7.9%2.5", "1"},
                    {"0h8000000000000000 % -1", "0"},
                    {"2^7 % 10", "8"},
                    {"0^0", "1"},
                    {"0^2", "0"},
                    {"(-2)^-3", "-.125"},
                    {"(-1)^(2^63+1)", "-1"},
                    {"2^-20000", "0"},
                    {"2 x", "2 before x"},
                    {"2\t+1", "2 before \t+1"}});
    ExpectFailures({" ", "2+", "(2+3", "(2 x)", "()", "2 * --3", "---3", "1/0", "0/0", "5%0.5", "2^63%2", "0^-1",
                    "(-8)^(1/3)", "2^20000", "10^4932*2", "10^4932/.5", "10^4932+10^4932"});
}

TEST(MathParser, RaisesToAPowerBeforeItMultiplies)
{
    ExpectOutcomes({{"2*3^2", "18"},
                    {"100/2^2", "25"},
                    {"100%2^3", "4"},
                    {"1000*(1+5/100)^10", "1,628.8946268"},
                    {"2*-2^2", "-8"},
                    {"(-2^2)", "-4"},
                    {"2^3^2", "64"},
                    {"2^-2^2", ".0625"},
                    {"2^-1*4", "2"},
                    {"area(r) = Pi*r^2|area(2.5)", "19.6349541"},
                    {"2*3" + Repeat("^1", 100'000), "6"}});
    ExpectFailures({"2^--3"});
}

TEST(MathParser, ContinuesFromTheLastAnswer)
{
    ExpectOutcomes({{"10|+5", "15"},
                    {"10|-5", "5"},
                    {"10| -5", "-5"},
                    {"10|(-5)", "-5"},
                    {"10|*2", "10 before *2"},
                    {"10|ans*2", "20"},
                    {"-5", "-5"},
                    {"10|1/0|+1", "1"},
                    {"10|sqrt(-1)+5|Ans", "5"}});
}

TEST(MathParser, KeepsVariables)
{
    ExpectOutcomes({{"2 + x = 5|x", "5"},
                    {"x = y = 3|x*Y", "9"},
                    {"my var = 4|myvar", "4"},
                    {"f'.1 = 2|f'.1", "2"},
                    {"sqrt = 3|sqrt(4)", "3 before (4)"},
                    {"(x = 2)/0|x", "2"},
                    {"(x = 1/3)*(10^16)", "3,333,333,333,333,333.33"},
                    {"x = 1/3|x*(10^16)", "3,333,333,333,333,330"}});
    ExpectFailures({"y+1", "sqrt", "Ans"});

    TMathParser Engine;
    Engine.Evaluate("x = 2");
    Engine.Evaluate("PI = 3");
    EXPECT_THAT(Engine.GetVariables(), ElementsAre("PI=3", "e=2.71828182845905", "x=2", "Ans=3"));
}

TEST(MathParser, AMistypedAssignmentStoresNothing)
{
    for (const std::string Line : {"x == 3", "x = *2", "x = /2", "x = ^2", "x = %2", "x = y = *2"})
        ExpectOutcomes({{Line, "fails"}, {"x = 7|" + Line + "|x", "7"}});
    ExpectOutcomes({{"x = 7|x = -2|x", "-2"}, {"x = 7|x = +3|x", "3"}});
}

TEST(MathParser, ARightSideInWhichACallFailedIsNotStored)
{
    for (const auto& [Line, X] : TCases{{"x = sqrt(-1)", "7"},
                                        {"x = y = ln(0) + 3", "7"},
                                        {"f(a) = 1/a|x = f(0) + 3", "7"},
                                        {"x = ln(0) + (y = 2)", "7"},
                                        {"ln(0) + (x = ln(0))", "7"},
                                        {"(x = 4) + ln(0)", "4"},
                                        {"ln(0) + (x = 6)", "6"}})
        ExpectOutcomes({{"x = 7|" + Line + "|x", X}});
    ExpectOutcomes({{"x = y = ln(0) + 3", "fails with 3"},
                    {"x = y = ln(0) + 3|y", "fails"},
                    {"x = y = ln(0) + 3|Ans", "3"},
                    {"ln(0) + (x = 6)", "fails with 6"}});
}

TEST(MathParser, AnEmptyTextOnlyClearsTheFlag)
{
    TMathParser Engine;
    Engine.Evaluate("ln(0)+5");
    EXPECT_EQ(Engine.Evaluate(""), 0);
    EXPECT_FALSE(Engine.GetError());
    EXPECT_EQ(Engine.GetPosition(), 8U);
    EXPECT_EQ(Engine.GetVariables().back(), "Ans=5");
}

TEST(MathParser, AVariableStoredUnderAnotherSeparatorFailsUntilItIsAssignedAgain)
{
    TMathParser Engine;
    Engine.Evaluate("x = 1.5");
    const TScopedSeparators German({",", "."});
    Engine.Evaluate("x");
    EXPECT_TRUE(Engine.GetError());
    Engine.Evaluate("x = 2.25");
    EXPECT_EQ(Engine.GetTokens().back(), "2,25");
    EXPECT_EQ(Engine.Evaluate("x"), 2.25L);
}

TEST(MathParser, CallsBuiltInFunctions)
{
    ExpectOutcomes({{"SQRT(16)", "4"},
                    {"cos(Pi)", "-1"},
                    {"sin(Pi/6)", ".5"},
                    {"tan(Pi/4)", "1"},
                    {"acos(-1)", "3.1415927"},
                    {"asin(1)", "1.5707963"},
                    {"atan(1)", ".7853982"},
                    {"log10(1000)", "3"},
                    {"log2(1024)", "10"},
                    {"ln(e)", "1"},
                    {"max(1, 5, 3,)", "5"},
                    {"min(4, -1, 7)", "-1"},
                    {"abs(-2)", "2"},
                    {"root(3, 27)", "3"},
                    {"root(1, -8)", "-8"},
                    {"mean(1, 2)", "1.5"},
                    {"sqrt(-1) + 5", "fails with 5"},
                    {"sqrt(4, 9) + 5", "fails with 5"},
                    {"root(8) + 5", "fails with 5"}});
    ExpectFailures({"max()+5", "max(1, 2", "max(2x, 1)+5", "max(*", "max(1,,2)"});
}

TEST(MathParser, DefinesAndCallsUserFunctions)
{
    ExpectOutcomes({{"5|f(x) = x*2|Ans", "0"},
                    {"F(x) = x*2 |f(3)", "6"},
                    {"f(x) = -x|f(4)", "-4"},
                    {"h(x, y,) = x-y|h(5, 2)", "3"},
                    {"h(x, X) = x|h(5, 2)", "2"},
                    {"h(x, y) = x|h(5)", "5"},
                    {"w(m, e) = m*e|w(2, 3)", "6"},
                    {"w(m, e) = m*e|w(2) + 5", "fails with 5"},
                    {"w(m, PI) = m*Pi|w(2) + 5", "fails with 5"},
                    {"w(m, Pi) = m*e|w(2)", "5.4365637"},
                    {"g() = 5|g(1)", "5"},
                    {"f(x) = x*(10^16)|f(1/3)", "3,333,333,333,333,330"},
                    {"a = 1|f(x) = a = x|f(7)|a", "1"},
                    {"f(x) = 1|f(2) = 3", "1 before = 3"},
                    {"f(x) = 1/x|f(0) + 5", "fails with 5"},
                    {"f(x) = ln(x) + 1|f(0) + 5", "fails with 5"},
                    {"f(x) = 2x|f(3) + 5", "fails with 5"},
                    {"f(x) = x|f(1, 2) + 5", "fails with 5"}});
    ExpectFailures({"a = 2|g(x) = a*x|g(3)", "f(x) = f(x)|f(1)", "h(x, y) = x-y|h(5)", "k(x)", "k(x) = ", "k(x",
                    "k(x;y) = 1", "k(x) = |k(1)", "max(k(x) = 1)"});
}

TEST(MathParser, NestsDeeplyButNotWithoutLimit)
{
    for (const auto& [Open, Close] : TCases{{"(", ")"}, {"abs(", ")"}, {"x=", ""}, {"0b(", ")"}}) {
        ExpectOutcomes({{Repeat(Open, 200) + "1" + Repeat(Close, 200), "1"}});
        const std::string TooDeep = Repeat(Open, 100'000) + "1" + Repeat(Close, 100'000);
        ExpectOutcomes({{TooDeep, "fails"}, {"y = 7|" + TooDeep + "|(y)", "7"}});
    }
    ExpectFailures({"f(x) = " + Repeat("abs(", 100'000) + "|" + Repeat("abs(", 490) + "f(1" + Repeat(")", 491)});
    ExpectOutcomes({{Repeat("(1)+", 20'000) + "0", "20,000"}});
}

TEST(MathParser, LeavesDisplayTokens)
{
    for (const auto& [Line, Expected] : TCases{{"1 000+0.5*007", "1,000 + .5 * 7 "},
                                               {"-5-3", "( - 5 ) - 3 "},
                                               {" -5-3", "- 5 - 3 "},
                                               {"--3", "( - ( - 3 ) ) "},
                                               {"2+-3", "2 + ( - 3 ) "},
                                               {"2^-2", "2 ^ - 2 "},
                                               {"X = max(1, 2)", "X = max ( 1 , 2 ) "},
                                               {"1+0x1f+0b10", "1 + 0x1f + 0b10 "},
                                               {"0b(5)", "( 5 ) 0b00000000000000101 "},
                                               {"0 c", "0 "},
                                               {"f(x, y) = x*y", "f ( x , y ) = "},
                                               {"g() = 1", "g (  ) = "},
                                               {"(y + 1", "( y "},
                                               {"*2", ""}}) {
        TMathParser Engine;
        Engine.Evaluate(Line);
        std::string Tokens;
        for (const std::string& Token : Engine.GetTokens())
            Tokens += Token + ' ';
        EXPECT_EQ(Tokens, Expected) << Line;
    }
}

using LeftoverTokens = TSandbox;

TEST_F(LeftoverTokens, AreReportedWhenAnEngineEnds)
{
    RunDispatcher();
    {
        TMathParser Engine;
        Engine.Evaluate("f(x) = x*2");
        Engine.Evaluate("f(3)");
        EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "0 Popping queue = 'x'", "0 Popping queue = '*'",
                                         "0 Popping queue = '2'"));
        Engine.GetTokens().clear();
        Engine.Evaluate("5+");
    }
    EXPECT_THAT(Heard(), ElementsAre("0 Popping queue = '5'", "0 Popping queue = '+'"));
}

TEST_F(LeftoverTokens, CannotSpoilACalculation)
{
    SetDispatcherPath("7");
    EXPECT_EQ(Outcome("f(x) = x*2|f(3)"), "6");
}
