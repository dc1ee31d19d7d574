#pragma once

#include "logging/uLogFormatterList.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class TLogClient;

/// What a failed assertion does.
enum TAssertMode : std::uint8_t { amRaise, amSend, amSendAndRaise };

/// The registry of the living logging objects, with what they share.
class TLogObjectManager
{
public:
    explicit TLogObjectManager(TAssertMode AssertMode = amRaise) : FAssertMode(AssertMode) {}
    /// Frees the logging objects that are still registered, last to first.
    virtual ~TLogObjectManager();

    void AddLogClient(TLogClient* Client);
    void RemoveLogClient(TLogClient* Client);
    virtual int GetLogClientCount() const;

    virtual TLogFormatterList& GetFormatters();

    const std::string& DefaultDestinationDetails() const { return FDefaultDestinationDetails; }
    /// Also makes it the destination of every registered object.
    virtual void SetDefaultDestinationDetails(const std::string& Value);

    TAssertMode AssertMode() const { return FAssertMode; }

private:
    mutable std::recursive_mutex FLock; // guards FLogClients alone
    std::vector<TLogClient*> FLogClients;
    std::string FDefaultDestinationDetails = "Viewer";
    std::unique_ptr<TLogFormatterList> FFormatters;
    TAssertMode FAssertMode;
};

/// Must exist whenever a logging object does. See TLogLifetime.
inline TLogObjectManager* LogObjectManager = nullptr;
