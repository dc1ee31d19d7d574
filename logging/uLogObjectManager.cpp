#include "logging/uLogObjectManager.h"

#include "logging/uLogClient.h"

#include <algorithm>

TLogObjectManager::~TLogObjectManager()
{
    const std::scoped_lock Lock(FLock);
    while (!FLogClients.empty())
        delete FLogClients.back(); // which removes itself from the list
}

void TLogObjectManager::AddLogClient(TLogClient* Client)
{
    const std::scoped_lock Lock(FLock);
    if (std::ranges::count(FLogClients, Client) == 0)
        FLogClients.push_back(Client);
}

void TLogObjectManager::RemoveLogClient(TLogClient* Client)
{
    const std::scoped_lock Lock(FLock);
    std::erase(FLogClients, Client);
}

int TLogObjectManager::GetLogClientCount() const
{
    const std::scoped_lock Lock(FLock);
    return static_cast<int>(FLogClients.size());
}

TLogFormatterList& TLogObjectManager::GetFormatters()
{
    if (!FFormatters)
        FFormatters = std::make_unique<TLogFormatterList>();
    return *FFormatters;
}

void TLogObjectManager::SetDefaultDestinationDetails(const std::string& Value)
{
    FDefaultDestinationDetails = Value;
    const std::scoped_lock Lock(FLock);
    for (TLogClient* Client : FLogClients)
        Client->SetDestinationDetails(Value);
}
