#include "tests/support/uSandbox.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ostringstream Content;
    Content << std::ifstream(Path, std::ios::binary).rdbuf();
    return Content.str();
}

void WriteFile(const std::filesystem::path& Path, std::string_view Content)
{
    std::filesystem::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Content;
}

std::int32_t THeardPacket::Integer(std::size_t Offset) const
{
    std::int32_t Value = 0;
    std::memcpy(&Value, &Bytes.at(Offset), sizeof Value);
    return Value;
}

TSandbox::TSandbox()
{
    std::filesystem::current_path(Folder);
    qputenv("XDG_RUNTIME_DIR", Folder.c_str());
    qputenv("XDG_CONFIG_DIRS", Folder.c_str());
    qputenv("PATH", (Folder / "bin").c_str());
    Logging.emplace();
}

TSandbox::~TSandbox()
{
    Logging.reset();
    for (const pid_t Process : StartedDispatchers())
        kill(Process, SIGKILL);
    Dispatcher.waitForFinished();
    std::filesystem::current_path(Folder.parent_path());
}

void TSandbox::RunDispatcher(const QString& Mode)
{
    KillDispatcher();
    Dispatcher.start(STAND_IN_DISPATCHER, {Mode});
    ASSERT_TRUE(Dispatcher.waitForReadyRead());
}

void TSandbox::KillDispatcher()
{
    Dispatcher.kill();
    Dispatcher.waitForFinished();
}

void TSandbox::SetDispatcherPath(const std::string& Json) const
{
    WriteFile(Folder / "Varrek/LogClient/2.0.json", R"({"DispatcherPath": )" + Json + "}");
}

std::vector<pid_t> TSandbox::StartedDispatchers() const
{
    std::ifstream File(Folder / "started");
    return {std::istream_iterator<pid_t>(File), {}};
}

std::vector<THeardPacket> TSandbox::HeardPackets() const
{
    std::vector<THeardPacket> Packets;
    std::ifstream File(Folder / "heard", std::ios::binary);
    for (std::array<std::int32_t, 2> Head{}; File.read(reinterpret_cast<char*>(Head.data()), sizeof Head);) {
        Packets.push_back({Head[0], std::string(Head[1], '\0')});
        File.read(Packets.back().Bytes.data(), Head[1]);
    }
    return Packets;
}

TStrings TSandbox::Heard()
{
    TStrings Messages;
    for (const std::vector<THeardPacket> Packets = HeardPackets(); FReported < Packets.size(); ++FReported)
        Messages.push_back(std::to_string(Packets[FReported].Integer(0)) + ' ' + Packets[FReported].Msg());
    return Messages;
}
