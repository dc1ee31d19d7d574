#include "engine/uMathFunctions.h"

#include "common/uFormat.h"
#include "engine/uArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

void CheckCount(TArguments Values, std::size_t Count)
{
    if (Values.size() != Count)
        throw EArithmeticError(Format("Expected %d values but found %d", {Count, Values.size()}));
}

void CheckDomain(bool Inside)
{
    if (!Inside)
        throw EArithmeticError("Domain check failure");
}

Extended Only(TArguments Values)
{
    CheckCount(Values, 1);
    return Values[0];
}

Extended Angle(TArguments Values)
{
    CheckDomain(std::fabs(Only(Values)) <= 0x1p63L);
    return Values[0];
}

Extended Ratio(TArguments Values)
{
    CheckDomain(std::fabs(Only(Values)) <= 1);
    return Values[0];
}

Extended Positive(TArguments Values)
{
    CheckDomain(Only(Values) > 0);
    return Values[0];
}

Extended MathSqrt(TArguments Values)
{
    return Checked(std::sqrt(Only(Values)));
}

Extended MathCos(TArguments Values)
{
    return std::cos(Angle(Values));
}

Extended MathSin(TArguments Values)
{
    return std::sin(Angle(Values));
}

Extended MathTan(TArguments Values)
{
    return std::tan(Angle(Values));
}

Extended MathArcCos(TArguments Values)
{
    return std::acos(Ratio(Values));
}

Extended MathArcSin(TArguments Values)
{
    return std::asin(Ratio(Values));
}

Extended MathArcTan(TArguments Values)
{
    return std::atan(Only(Values));
}

Extended MathLog10(TArguments Values)
{
    return std::log10(Positive(Values));
}

Extended MathLog2(TArguments Values)
{
    return std::log2(Positive(Values));
}

Extended MathLn(TArguments Values)
{
    if (Only(Values) == 0)
        throw EFloatDivisionByZero();
    return Checked(std::log(Values[0]));
}

Extended MathMax(TArguments Values)
{
    return std::ranges::max(Values);
}

Extended MathMin(TArguments Values)
{
    return std::ranges::min(Values);
}

Extended MathAbs(TArguments Values)
{
    return std::fabs(Only(Values));
}

/// root(n, x): the degree comes first.
Extended MathRoot(TArguments Values)
{
    CheckCount(Values, 2);
    return Power(Values[1], Divide(1, Values[0]));
}

Extended MathMean(TArguments Values)
{
    return Checked(std::accumulate(Values.begin(), Values.end(), Extended{0})) / static_cast<Extended>(Values.size());
}

constexpr auto FunctionTable = std::to_array<TBuiltInFunction>({
    {"sqrt", MathSqrt},
    {"cos", MathCos},
    {"sin", MathSin},
    {"tan", MathTan},
    {"acos", MathArcCos},
    {"asin", MathArcSin},
    {"atan", MathArcTan},
    {"log10", MathLog10},
    {"log2", MathLog2},
    {"ln", MathLn},
    {"max", MathMax},
    {"min", MathMin},
    {"abs", MathAbs},
    {"root", MathRoot},
    {"mean", MathMean},
});

} // namespace

std::span<const TBuiltInFunction> BuiltInFunctions()
{
    return FunctionTable;
}
