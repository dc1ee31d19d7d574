// Stands in for the dispatcher, which is another product. It shares no code with Pilvo, so that it checks the protocol.
//
// In $XDG_RUNTIME_DIR it appends its process id to "started", and each message, as it arrived, to "heard". Its one
// argument, if any, makes it misbehave:
//   refuse   answers 0
//   crash    ends without an answer at the first message that is not a connect
//   foreign  listens as another user, which needs root
//   mute     never listens
//   quit     ends without listening

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr std::uint32_t ConnectType = 41;

bool Receive(int Connection, void* Buffer, std::size_t Size)
{
    return recv(Connection, Buffer, Size, MSG_WAITALL) == static_cast<ssize_t>(Size);
}

void Serve(int Connection, const std::string& Mode, std::ofstream& Heard)
{
    std::array<std::uint32_t, 2> Head{};
    while (Receive(Connection, Head.data(), sizeof Head)) {
        std::string Packet(Head[1], '\0');
        if (!Receive(Connection, Packet.data(), Packet.size()))
            return;
        if (Mode == "crash" && Head[0] != ConnectType)
            std::_Exit(1);
        Heard.write(reinterpret_cast<const char*>(Head.data()), sizeof Head) << Packet << std::flush;
        const std::int32_t Answer = Mode == "refuse" ? 0 : 1;
        send(Connection, &Answer, sizeof Answer, MSG_NOSIGNAL);
    }
}

} // namespace

int main(int ArgCount, char** Args)
{
    alarm(120); // never outlives a test that died
    const std::string Mode = ArgCount > 1 ? Args[1] : "";
    const char* Folder = std::getenv("XDG_RUNTIME_DIR");
    if (!Folder || chdir(Folder) != 0)
        return 1;
    std::ofstream("started", std::ios::app) << getpid() << std::endl;
    std::ofstream Heard("heard", std::ios::app | std::ios::binary);
    if (Mode == "mute")
        pause();
    if (Mode == "quit")
        return 0;

    const sockaddr_un Address{AF_UNIX, "pilvo/TFrmDispatcher.Log Dispatcher"};
    std::error_code Ignored;
    std::filesystem::create_directory("pilvo", Ignored);
    unlink(Address.sun_path);
    const int Listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 ||
        (Mode == "foreign" && setuid(Nobody) != 0) || listen(Listener, 1) != 0)
        return 1;
    std::cout << "listening" << std::endl;

    for (int Connection = 0; (Connection = accept(Listener, nullptr, nullptr)) >= 0; close(Connection))
        Serve(Connection, Mode, Heard);
}
