#pragma once

#include "logging/uLogObjectManager.h"

#include <string_view>

/// Logging's start-up and shut-down: LogObjectManager and LogClient exist for as long as this object does, which
/// should be from before the first window until after the last. Starting up sends nothing and starts nothing.
class TLogLifetime
{
public:
    explicit TLogLifetime(TAssertMode AssertMode = amRaise);
    ~TLogLifetime();
    TLogLifetime(const TLogLifetime&) = delete;
    TLogLifetime& operator=(const TLogLifetime&) = delete;
};

/// The assertion hook from start-up on. After shut-down it only raises.
void LogAssertErrorHandler(std::string_view Message, std::string_view File, int Line, const void* Address);
