#include "app/uApplication.h"

#include <gmock/gmock.h>

int main(int ArgCount, char** Args)
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen"); // needs no display, and has a clipboard of its own
    qunsetenv("QT_SCALE_FACTOR");
    testing::InitGoogleMock(&ArgCount, Args);
    const TApplication Application(Args[0]);
    return RUN_ALL_TESTS();
}
