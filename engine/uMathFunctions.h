// The built-in functions. Angles are radians.
#pragma once

#include "common/uNumberText.h"

#include <span>
#include <string_view>

/// The values of one call, in the order written; never none.
using TArguments = std::span<const Extended>;

/// Raises EArithmeticError for a wrong count of values, or a value outside its domain.
using TMathFunction = Extended (*)(TArguments);

struct TBuiltInFunction
{
    std::string_view Name;
    TMathFunction Func;
};

std::span<const TBuiltInFunction> BuiltInFunctions();
