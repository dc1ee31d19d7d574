#include "engine/uArithmetic.h"
#include "engine/uMathFunctions.h"
#include "tests/support/uCases.h"

#include <algorithm>

TEST(BuiltInFunctions, FailWithTheirOwnMessages)
{
    struct TCall
    {
        std::string_view Name;
        std::vector<Extended> Values;
    };
    for (const auto& Case : TTable<TCall>{{{"sqrt", {-1}}, "Invalid floating point operation"},
                                          {{"ln", {-1}}, "Invalid floating point operation"},
                                          {{"ln", {0}}, "Floating point division by zero"},
                                          {{"log10", {0}}, "Domain check failure"},
                                          {{"log2", {-1}}, "Domain check failure"},
                                          {{"cos", {1e19L}}, "Domain check failure"},
                                          {{"sin", {-1e19L}}, "Domain check failure"},
                                          {{"tan", {1e19L}}, "Domain check failure"},
                                          {{"acos", {1.5L}}, "Domain check failure"},
                                          {{"asin", {-1.5L}}, "Domain check failure"},
                                          {{"root", {0, 5}}, "Floating point division by zero"},
                                          {{"root", {-1, 0}}, "Power function: Result is infinite"},
                                          {{"root", {3, -8}}, "Power function: Result is complex"},
                                          {{"mean", {1e4932L, 1e4932L}}, "Floating point overflow"}}) {
        const TCall& Call = Case.first;
        const TMathFunction Func = std::ranges::find(BuiltInFunctions(), Call.Name, &TBuiltInFunction::Name)->Func;
        EXPECT_EQ(FailureOf([&] { Func(Call.Values); }), Case.second) << Call.Name;
    }
}

TEST(Power, GivesWholePowersExactly)
{
    for (int Base = 2; Base <= 30; ++Base) {
        int Exponent = 1;
        for (Extended Exact = Base; Exact < 1e18L; Exact *= Base, ++Exponent)
            EXPECT_EQ(Power(Base, Exponent), Exact) << Base << '^' << Exponent;
    }
}
