#include "common/uExceptions.h"
#include "common/uNumberText.h"
#include "tests/support/uCases.h"

using TLimits = std::numeric_limits<Extended>;

TEST(NumberText, HasFifteenDigits)
{
    for (const auto& [Value, Text] : TTable<Extended>{{-0.0L, "0"},
                                                      {TLimits::denorm_min(), "0"},
                                                      {2.0L / 3, "0.666666666666667"},
                                                      {-2.5L, "-2.5"},
                                                      {1200, "1200"},
                                                      {999999999999999.0L, "999999999999999"},
                                                      {999999999999999.5L, "1E15"},
                                                      {1e-4L, "0.0001"},
                                                      {1e-5L, "1E-5"},
                                                      {1.5e-7L, "1.5E-7"},
                                                      {1e300L, "1E300"},
                                                      {-TLimits::infinity(), "-INF"},
                                                      {TLimits::quiet_NaN(), "NAN"}})
        EXPECT_EQ(NumberToText(Value), Text);
}

TEST(NumberText, ReadsBackToTheEndsOfTheRange)
{
    for (const auto& [Text, Value] : TTable<std::string, Extended>{
             {" -2.5 ", -2.5L}, {"+.5e1", 5}, {"7.", 7}, {"1.5E-7", 1.5e-7L}, {"1E-99999999999", 0}})
        EXPECT_EQ(TextToNumber(Text), Value) << Text;
    for (const Extended Value : {TLimits::max(), TLimits::min()})
        EXPECT_NEAR(static_cast<double>(TextToNumber(NumberToText(Value)) / Value), 1, 1e-14);
    for (const std::string Text : {"", "-", "1,5", "1 2", "--1", "inf", "1E4933", "1E99999999999"})
        EXPECT_EQ(FailureOf<EConversionError>([&] { TextToNumber(Text); }),
                  "'" + Text + "' is not a valid floating point value");
}

TEST(DisplayFormat, GroupsDigitsAndKeepsSevenDecimals)
{
    for (const auto& [Value, Text] : TTable<Extended>{{0, "0"},
                                                      {100, "100"},
                                                      {1e6L, "1,000,000"},
                                                      {-0.25L, "-.25"},
                                                      {0.05L, ".05"},
                                                      {2.0L / 3, ".6666667"},
                                                      {1.5e-7L, ".0000002"},
                                                      {5e-8L, ".0000001"},
                                                      {-4.9e-8L, "0"},
                                                      {9e-9L, "0"},
                                                      {1000 - 1e-11L, "1,000"},
                                                      {123456789012.3456789L, "123,456,789,012.345679"},
                                                      {999999999999999999.0L, "999,999,999,999,999,999"},
                                                      {1e18L, "1E18"},
                                                      {-12345678901234567890.0L, "-1.23456789012346E19"}})
        EXPECT_EQ(FormatNumber(Value), Text);
}

TEST(DisplayFormat, FollowsTheRegionalSeparators)
{
    for (const auto& [Region, Text] : TTable<TSeparators>{
             {{",", "."}, "1.234,5"}, {{"\u066B", "\u202F"}, "1\u202F234\u066B5"}, {{".", ""}, "1234.5"}}) {
        const TScopedSeparators Scope(Region);
        EXPECT_EQ(FormatNumber(1234.5L), Text);
        EXPECT_EQ(NumberToText(1234.5L), "1234" + Region.Decimal + "5");
        EXPECT_EQ(TextToNumber(NumberToText(1234.5L)), 1234.5L);
    }
}
