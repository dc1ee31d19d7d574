// Arithmetic that fails at once where the processor would go on with a NaN or an infinity.
#pragma once

#include "common/uExceptions.h"
#include "common/uNumberText.h"

#include <cmath>
#include <concepts>
#include <cstdint>

class EArithmeticError : public EException
{
public:
    using EException::EException;
};

class EFloatDivisionByZero : public EArithmeticError
{
public:
    EFloatDivisionByZero() : EArithmeticError("Floating point division by zero") {}
};

[[noreturn]] void InvalidOperation();

/// The result of an operation, if it is a finite number.
template <std::floating_point T>
T Checked(T Result)
{
    if (std::isnan(Result))
        InvalidOperation();
    if (std::isinf(Result))
        throw EArithmeticError("Floating point overflow");
    return Result;
}

Extended Divide(Extended Dividend, Extended Divisor);

/// The value truncated toward zero.
std::int64_t Truncate(Extended Value);

/// The remainder of the truncated operands, with the sign of the dividend.
Extended Remainder(Extended Dividend, Extended Divisor);

Extended Power(Extended Base, Extended Exponent);
