#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int ArgCount, char** Args)
{
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&ArgCount, Args);
    const QCoreApplication Application(ArgCount, Args);
    return RUN_ALL_TESTS();
}
