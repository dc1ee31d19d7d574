#include "common/uFormat.h"
#include "tests/support/uCases.h"

#include <limits>

static_assert(!std::is_constructible_v<TFormatArg, double>);
static_assert(!std::is_constructible_v<TFormatArg, std::float_round_style>, "An enumeration is no character");

TEST(Format, FillsEveryKindOfDirective)
{
    EXPECT_EQ(Format("%s%s = %d, 100%%", {"50%", 'x', INT32_MIN}), "50%x = -2147483648, 100%");
    EXPECT_EQ(Format("%s %d %1:d %s", {"a", 7, std::string("b")}), "a 7 7 b");
    EXPECT_EQ(Format("%p", {static_cast<const void*>(nullptr)}), "00000000");
}

TEST(Format, RefusesDirectivesThatDoNotFit)
{
    for (const auto& Case : TCases{{"%d", "Format '%d' invalid or incompatible with argument"},
                                   {"%q", "Format '%q' invalid or incompatible with argument"},
                                   {"5%", "Format '5%' invalid or incompatible with argument"},
                                   {"%s%s", "No argument for format '%s%s'"},
                                   {"%1:s", "No argument for format '%1:s'"}})
        EXPECT_EQ(FailureOf<EFormatError>([&] { Format(Case.first, {"text"}); }), Case.second);
}
