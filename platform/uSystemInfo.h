// What the system knows about this machine and this process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

std::filesystem::path ExecutablePath();

/// The minutes to add to local standard time to get universal time.
std::int32_t StandardTimeZoneBias();

struct TCodeLocation
{
    /// The file name, without its folder, of the program or library.
    std::string Module;
    std::uintptr_t Offset;
};

/// An address in no module at all is put down to the running program.
TCodeLocation LocateCode(const void* Address);
