#include "engine/uArithmetic.h"

void InvalidOperation()
{
    throw EArithmeticError("Invalid floating point operation");
}

Extended Divide(Extended Dividend, Extended Divisor)
{
    if (Divisor != 0)
        return Checked(Dividend / Divisor);
    if (Dividend == 0)
        InvalidOperation();
    throw EFloatDivisionByZero();
}

std::int64_t Truncate(Extended Value)
{
    if (Value < -0x1p63L || Value >= 0x1p63L)
        InvalidOperation();
    return static_cast<std::int64_t>(Value);
}

Extended Remainder(Extended Dividend, Extended Divisor)
{
    const std::int64_t Left = Truncate(Dividend);
    const std::int64_t Right = Truncate(Divisor);
    if (Right == 0)
        throw EArithmeticError("Division by zero");
    // The smallest integer divided by -1 traps, although the remainder is simply 0.
    if (Right == -1)
        return 0;
    return static_cast<Extended>(Left % Right);
}

Extended Power(Extended Base, Extended Exponent)
{
    if (Base == 0 && Exponent < 0)
        throw EArithmeticError("Power function: Result is infinite");
    if (Base < 0 && Exponent != std::trunc(Exponent))
        throw EArithmeticError("Power function: Result is complex");
    // Unlike exp and ln, pow gives whole powers exactly, which "%" depends on.
    return Checked(std::pow(Base, Exponent));
}
