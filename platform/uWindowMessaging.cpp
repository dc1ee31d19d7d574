#include "platform/uWindowMessaging.h"

#include "common/uFormat.h"

#include <array>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <span>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

using namespace std::chrono_literals;

static_assert(std::endian::native == std::endian::little, "Integers go on the wire as they lie in memory");

namespace {

/// Empty if the system gives us no such folder.
std::filesystem::path WindowFolder()
{
    const std::filesystem::path Runtime = qgetenv("XDG_RUNTIME_DIR").toStdString();
    return Runtime.is_absolute() ? Runtime / "pilvo" : "";
}

/// A connection to a window, on which nothing takes longer than the deadline. It is kept for one message only, so
/// that a listener that serves one connection at a time can serve several programs.
class TConnection
{
public:
    TConnection(const TWindowHandle& Window, QDeadlineTimer Deadline)
        : FSocket(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), FDeadline(Deadline)
    {
        ucred Peer{};
        socklen_t Size = sizeof Peer;
        // A listener of another user could be anyone who wants to read what is typed here.
        if (Window && Connect(Window) && getsockopt(FSocket.Get(), SOL_SOCKET, SO_PEERCRED, &Peer, &Size) == 0 &&
            Peer.uid == geteuid())
            FListener = Peer.pid;
    }

    /// The listening process, if the connection stands.
    std::optional<pid_t> Listener() const { return FListener; }
    bool TimedOut() const { return FTimedOut; }

    bool Write(std::span<const std::byte> Bytes)
    {
        return Transfer(Bytes, POLLOUT,
                        [this](auto Rest) { return send(FSocket.Get(), Rest.data(), Rest.size(), MSG_NOSIGNAL); });
    }

    bool Read(std::span<std::byte> Bytes)
    {
        return Transfer(Bytes, POLLIN, [this](auto Rest) { return recv(FSocket.Get(), Rest.data(), Rest.size(), 0); });
    }

private:
    bool Connect(const TWindowHandle& Window)
    {
        sockaddr_un Address{AF_UNIX, {}};
        Window.Address().copy(Address.sun_path, sizeof Address.sun_path - 1);
        while (connect(FSocket.Get(), reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
            if (!MayRetry())
                return false;
            std::this_thread::sleep_for(1ms); // the listener's queue is full, and poll cannot wait for that
        }
        return true;
    }

    bool Transfer(auto Rest, short Event, const auto& Step)
    {
        while (!Rest.empty()) {
            const ssize_t Count = Step(Rest);
            if (Count > 0) {
                Rest = Rest.subspan(Count);
                continue;
            }
            if (Count == 0 || !MayRetry())
                return false;
            pollfd Ready{FSocket.Get(), Event, 0};
            poll(&Ready, 1, static_cast<int>(FDeadline.remainingTime()));
        }
        return true;
    }

    /// After a failed call: whether it only needs time, and there is some left.
    bool MayRetry()
    {
        if (errno != EAGAIN && errno != EINTR)
            return false;
        FTimedOut = FDeadline.hasExpired();
        return !FTimedOut;
    }

    TFileDescriptor FSocket;
    QDeadlineTimer FDeadline;
    std::optional<pid_t> FListener;
    bool FTimedOut = false;
};

} // namespace

TWindowHandle::TWindowHandle(const std::filesystem::path& SocketFile)
{
    TFileDescriptor File(open(SocketFile.c_str(), O_PATH | O_CLOEXEC));
    struct stat Status = {};
    if (!File || fstat(File.Get(), &Status) != 0)
        return;
    FSocketFile = std::make_shared<const TFileDescriptor>(std::move(File));
    FIdentity = {Status.st_dev, Status.st_ino};
    const std::string Name = SocketFile.filename();
    if (const std::size_t Dot = Name.find('.'); Dot != std::string::npos)
        FCaption = Name.substr(Dot + 1);
}

std::string TWindowHandle::Address() const
{
    return Format("/proc/self/fd/%d", {FSocketFile->Get()});
}

TWindowHandle FindTopLevelWindow(std::string_view ClassName, std::string_view Caption)
{
    const std::filesystem::path Folder = WindowFolder();
    if (Folder.empty())
        return {};
    const TWindowHandle Window(Folder / Format("%s.%s", {ClassName, Caption}));
    // A listener that is too busy to be asked is a window all the same; each send checks whose it is.
    const TConnection Probe(Window, 0ms);
    return Probe.Listener() || Probe.TimedOut() ? Window : TWindowHandle();
}

void EnumProcessWindows(pid_t Process, const std::function<bool(const TWindowHandle&)>& Visit)
{
    const QDeadlineTimer Deadline(100ms); // for a listener to empty its queue
    std::error_code NoFolder;
    for (const auto& Entry : std::filesystem::directory_iterator(WindowFolder(), NoFolder)) {
        const TWindowHandle Window(Entry.path());
        const bool Belongs = TConnection(Window, Deadline).Listener() == Process;
        if (Belongs && !Visit(Window))
            return;
    }
}

std::optional<std::int32_t> SendCopyData(const TWindowHandle& Window, std::int32_t DataWord, std::string_view Data,
                                         QDeadlineTimer Deadline)
{
    const std::array Head{DataWord, static_cast<std::int32_t>(Data.size())};
    std::int32_t Answer = 0;
    TConnection Connection(Window, Deadline);
    if (Connection.Listener() && Connection.Write(std::as_bytes(std::span(Head))) &&
        Connection.Write(std::as_bytes(std::span(Data))) &&
        Connection.Read(std::as_writable_bytes(std::span(&Answer, 1))))
        return Answer;
    return Connection.TimedOut() ? std::nullopt : std::optional(0);
}
