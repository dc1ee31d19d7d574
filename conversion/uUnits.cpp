#include "conversion/uUnits.h"

#include "common/uFormat.h"
#include "engine/uArithmetic.h"

namespace {

constexpr std::string_view Distance = "Distance";
constexpr std::string_view Temperature = "Temperature";
constexpr std::string_view Mass = "Mass";

/// In the order of TUnitKind.
constexpr std::array ConvTypes{
    TConvType{"Meters", Distance, 1},
    TConvType{"Feet", Distance, 0.3048},
    TConvType{"Yards", Distance, 0.9144},
    TConvType{"Miles", Distance, 1609.344},
    TConvType{"Centimeters", Distance, 0.01},
    TConvType{"Kilometers", Distance, 1000},
    TConvType{"Inches", Distance, 0.0254},
    TConvType{"Kelvin", Temperature, 1, 1, 273.15L},
    TConvType{"Fahrenheit", Temperature, 5, 9, 32},
    TConvType{"Celsius", Temperature, 1},
    TConvType{"Milligrams", Mass, 0.001},
    TConvType{"Grams", Mass, 1},
    TConvType{"Kilograms", Mass, 1000},
    TConvType{"Tons", Mass, 907184.74},
    TConvType{"Ounces", Mass, 28.349523125},
    TConvType{"Pounds", Mass, 453.59237},
    TConvType{"Stones", Mass, 6350.29318},
};
static_assert(ConvTypes.size() == UnitTable.size());

double ToBase(Extended Value, const TConvType& Type)
{
    return Checked(static_cast<double>((Value - Type.Zero) * Type.Factor / Type.Divisor));
}

double FromBase(Extended Value, const TConvType& Type)
{
    return Checked(static_cast<double>(Value * Type.Divisor / Type.Factor + Type.Zero));
}

} // namespace

const TConvType& ConvTypeOf(TUnitKind Kind)
{
    return ConvTypes.at(Kind);
}

double Convert(double Value, const TConvType& From, const TConvType& To)
{
    if (From.Family != To.Family)
        throw EIncompatibleUnits(Format("Incompatible conversion types [%s, %s]", {From.Description, To.Description}));
    return FromBase(ToBase(Value, From), To);
}
