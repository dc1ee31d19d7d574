#include "app/uApplication.h"
#include "app/uMain.h"
#include "logging/uLogLifetime.h"
#include "platform/uSystemInfo.h"

int main(int /*ArgCount*/, char** Args)
{
    const TApplication Application(Args[0]);
    const TLogLifetime Logging; // outlives the window, whose sheets report to it as they go
    TfrmMain frmMain(ExecutablePath().parent_path());
    frmMain.show();
    return TApplication::exec();
}
