// The units: what they are called, and what they are worth.
#pragma once

#include "common/uExceptions.h"

#include <array>
#include <cstdint>
#include <string_view>

enum TUnitKind : std::uint8_t {
    ukMeter,
    ukFoot,
    ukYard,
    ukMile,
    ukCentimeter,
    ukKilometer,
    ukInch,
    ukKelvin,
    ukFahrenheit,
    ukCelsius,
    ukMilligram,
    ukGram,
    ukKilogram,
    ukTon,
    ukOunce,
    ukPound,
    ukStone,
};

struct TUnitRecord
{
    std::string_view Abbreviation;
    std::string_view Name;
    std::string_view Plural;
    TUnitKind Kind;
};

/// Searched from the top. Kelvin is the first row without an abbreviation, so a missing unit word means Kelvin.
inline constexpr std::array UnitTable{
    TUnitRecord{"m", "Meter", "Meters", ukMeter},
    TUnitRecord{"ft", "Foot", "Feet", ukFoot},
    TUnitRecord{"yd", "Yard", "Yards", ukYard},
    TUnitRecord{"cm", "Centimeter", "Centimeters", ukCentimeter},
    TUnitRecord{"km", "Kilometer", "Kilometers", ukKilometer},
    TUnitRecord{"\"", "Inch", "Inches", ukInch},
    TUnitRecord{"mi", "Mile", "Miles", ukMile},
    TUnitRecord{"", "Kelvin", "Kelvin", ukKelvin},
    TUnitRecord{"", "Fahrenheit", "Fahrenheit", ukFahrenheit},
    TUnitRecord{"c", "Celsius", "Celsius", ukCelsius},
    TUnitRecord{"mg", "Milligram", "Milligrams", ukMilligram},
    TUnitRecord{"g", "Gram", "Grams", ukGram},
    TUnitRecord{"kg", "Kilogram", "Kilograms", ukKilogram},
    TUnitRecord{"t", "Ton", "Tons", ukTon},
    TUnitRecord{"oz", "Ounce", "Ounces", ukOunce},
    TUnitRecord{"", "Stone", "Stones", ukStone},
    TUnitRecord{"lbs", "Pound", "Pounds", ukPound},
};

/// Two units belong to different families.
class EIncompatibleUnits : public EException
{
public:
    using EException::EException;
};

/// A value v of a unit is (v - Zero) × Factor ÷ Divisor of its family's base unit: the meter, the degree Celsius or
/// the gram.
struct TConvType
{
    std::string_view Description;
    std::string_view Family;
    double Factor = 1;
    double Divisor = 1;
    long double Zero = 0;
};

const TConvType& ConvTypeOf(TUnitKind Kind);

/// Converts by way of the base unit. Raises EIncompatibleUnits, or EArithmeticError beyond the range of a double.
double Convert(double Value, const TConvType& From, const TConvType& To);
