#include "logging/uLogLifetime.h"

#include "common/uAssert.h"
#include "logging/uLogClient.h"

TLogLifetime::TLogLifetime(TAssertMode AssertMode)
{
    LogObjectManager = new TLogObjectManager(AssertMode);
    LogClient = new TLogClient;
    AssertErrorHook = LogAssertErrorHandler;
}

TLogLifetime::~TLogLifetime()
{
    delete LogClient;
    LogClient = nullptr;
    // The objects that the registry frees still reach it through the variable, so that is cleared only afterwards.
    delete LogObjectManager;
    LogObjectManager = nullptr;
}

void LogAssertErrorHandler(std::string_view Message, std::string_view File, int Line, const void* Address)
{
    const TAssertMode Mode = LogObjectManager ? LogObjectManager->AssertMode() : amRaise;
    if (Mode != amRaise && LogClient)
        LogClient->SendFmtError("Assertion Failed: %s\rFile: %s\rLine: %d\rAddress: %p",
                                {Message, File, Line, Address});
    if (Mode != amSend)
        RaiseAssertion(Message, File, Line, Address);
}
