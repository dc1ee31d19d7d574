// Messages to the windows of other programs.
//
// A top-level window is a Unix stream socket at $XDG_RUNTIME_DIR/pilvo/<class>.<caption> on which a process of the
// same user listens. A copy-data message is a data word and a byte count, 32 bits each and little-endian, and then
// the bytes; the answer is one signed 32-bit integer.
#pragma once

#include "platform/uFileDescriptor.h"

#include <QDeadlineTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

/// One socket, or none. A socket made anew under the same name has another handle.
class TWindowHandle
{
public:
    TWindowHandle() = default;
    /// No window, unless there is such a file.
    explicit TWindowHandle(const std::filesystem::path& SocketFile);

    explicit operator bool() const { return FSocketFile != nullptr; }
    bool operator==(const TWindowHandle& Other) const { return FIdentity == Other.FIdentity; }

    const std::string& Caption() const { return FCaption; }
    /// A path that leads to this very socket, whatever has become of its name.
    std::string Address() const;

private:
    // Holding the file open also keeps its inode number from being given to its successor.
    std::shared_ptr<const TFileDescriptor> FSocketFile;
    std::pair<dev_t, ino_t> FIdentity;
    std::string FCaption;
};

/// Never waits.
TWindowHandle FindTopLevelWindow(std::string_view ClassName, std::string_view Caption);

/// Calls Visit with each window of the process for as long as it returns true.
void EnumProcessWindows(pid_t Process, const std::function<bool(const TWindowHandle&)>& Visit);

/// Gives the window's answer, 0 if there is no such window or it went away, and nothing if the deadline came first.
std::optional<std::int32_t> SendCopyData(const TWindowHandle& Window, std::int32_t DataWord, std::string_view Data,
                                         QDeadlineTimer Deadline);
