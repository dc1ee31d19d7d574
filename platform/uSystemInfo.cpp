#include "platform/uSystemInfo.h"

#include <QCoreApplication>
#include <QFile>

#include <bit>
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
    const auto Less = [Address](std::uintptr_t Base) {
        return std::bit_cast<const void*>(std::bit_cast<std::uintptr_t>(Address) - Base);
    };
    if (Dl_info Module{}; dladdr(Address, &Module) != 0)
        return {std::filesystem::path(Module.dli_fname).filename(),
                Less(std::bit_cast<std::uintptr_t>(Module.dli_fbase))};
    return {ExecutablePath().filename(), Address ? Less(4096) : nullptr};
}
