#include "platform/uSystemInfo.h"

#include <QCoreApplication>
#include <QFile>

#include <ctime>
#include <dlfcn.h>

std::filesystem::path ExecutablePath()
{
    return QFile(QCoreApplication::applicationFilePath()).filesystemFileName();
}

std::int32_t StandardTimeZoneBias()
{
    // QTimeZone would load its whole database for this, at every start.
    tzset();
    return static_cast<std::int32_t>(timezone / 60);
}

TCodeLocation LocateCode(const void* Address)
{
    const auto Absolute = reinterpret_cast<std::uintptr_t>(Address);
    if (Dl_info Module{}; dladdr(Address, &Module) != 0)
        return {std::filesystem::path(Module.dli_fname).filename(),
                Absolute - reinterpret_cast<std::uintptr_t>(Module.dli_fbase)};
    return {ExecutablePath().filename(), Address ? Absolute - 4096 : 0};
}
