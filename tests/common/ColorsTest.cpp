#include "common/uColors.h"
#include "common/uExceptions.h"
#include "tests/support/uCases.h"

TEST(ColorText, ReadsIdentifiersAndNumbers)
{
    for (const auto& [Read, Written] : TCases{{"CLRED", "clRed"},
                                              {"clNone", "clNone"},
                                              {"  +255", "clRed"},
                                              {"$00ff8000", "$00FF8000"},
                                              {"0x0000000001", "$00000001"},
                                              {"XFF000005", "clWindow"},
                                              {"-$1", "$FFFFFFFF"},
                                              {"-2147483648", "$80000000"}})
        EXPECT_EQ(ColorToText(TextToColor(Read)), Written) << Read;
}

TEST(ColorText, RefusesAnythingElse)
{
    for (const std::string Text : {"", "clBlu", "$", "1 ", "--1", "+-1", "$-1", "2147483648", "$100000000", "#FF0000"})
        EXPECT_EQ(FailureOf<EConversionError>([&] { TextToColor(Text); }),
                  "'" + Text + "' is not a valid integer value");
}
