#include "platform/uMachineSettings.h"
#include "platform/uProcess.h"
#include "platform/uRegionalSettings.h"
#include "platform/uWindowMessaging.h"
#include "tests/support/uSandbox.h"

#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>

using namespace std::chrono_literals;

namespace {

TWindowHandle FindStandIn()
{
    return FindTopLevelWindow("TFrmDispatcher", "Log Dispatcher");
}

} // namespace

using Platform = TSandbox;

TEST_F(Platform, RegionalSettingsGiveTheSeparators)
{
    const TScopedSeparators Scope({});
    for (const auto& [Locale, Text] : TCases{{"de_DE", "1.234,5"}, {"fr_FR", "1\u202F234,5"}, {"C", "1,234.5"}}) {
        ReadRegionalSettings(QLocale(Locale.c_str()));
        EXPECT_EQ(FormatNumber(1234.5L), Text) << Locale;
    }
}

TEST_F(Platform, TheFirstFileOfAKeyHoldsItsValues)
{
    const auto Read = [] { return ReadMachineSetting(R"(\Software\A\B)", "V"); };
    qputenv("XDG_CONFIG_DIRS", Format("relative:%s/first:%0:s/second", {Folder.native()}).c_str());
    WriteFile(Folder / "relative/A/B.json", R"({"V": "planted"})");
    EXPECT_EQ(Read(), "");
    WriteFile(Folder / "second/A/B.json", R"({"V": "second"})");
    EXPECT_EQ(Read(), "second");
    for (const auto& [Json, Value] :
         TCases{{R"({"V": "$HOME\u0000x"})", "$HOME"}, {"{}", ""}, {"[1]", ""}, {"{", ""}}) {
        WriteFile(Folder / "first/A/B.json", Json);
        EXPECT_EQ(Read(), Value) << Json;
    }
    WriteFile(Folder / "first/A/B.json", R"({"V": null})");
    EXPECT_EQ(FailureOf<ERegistryError>(Read), "Invalid data type for 'V'");
}

TEST_F(Platform, NoProgramIsTakenFromTheCurrentFolder)
{
    std::filesystem::create_symlink(STAND_IN_DISPATCHER, "planted");
    qputenv("PATH", ".::");
    for (const char* CommandLine : {"planted", "./planted", "", " "})
        EXPECT_FALSE(StartProcess(CommandLine)) << CommandLine;
}

TEST_F(Platform, AStartedProgramIsDetachedAndSeesItsWordsAsTheyAre)
{
    const TFileDescriptor Inheritable(socket(AF_UNIX, SOCK_STREAM, 0));
    const std::optional<pid_t> Process = StartProcess(R"(StandInDispatcher "two words" $HOME;x)"); // lies beside us
    ASSERT_TRUE(Process);
    const auto Listens = [] { return bool(FindStandIn()); };
    ASSERT_TRUE(WaitForInputIdle(*Process, Listens, 60s));

    using namespace std::string_literals;
    EXPECT_THAT(ReadFile(Format("/proc/%d/cmdline", {*Process})), testing::EndsWith("\0two words\0$HOME;x\0"s));
    EXPECT_EQ(waitpid(*Process, nullptr, WNOHANG), -1);
    const auto Socket = std::filesystem::read_symlink(Format("/proc/self/fd/%d", {Inheritable.Get()}));
    std::error_code Closed;
    for (const auto& Entry : std::filesystem::directory_iterator(Format("/proc/%d/fd", {*Process})))
        EXPECT_NE(std::filesystem::read_symlink(Entry, Closed), Socket);

    kill(*Process, SIGKILL);
    const auto Never = [] { return false; };
    EXPECT_TRUE(WaitForInputIdle(*Process, Never, 60s));
}

TEST_F(Platform, AHandleStandsForOneListener)
{
    RunDispatcher();
    const TWindowHandle First = FindStandIn();
    EXPECT_EQ(FindStandIn(), First);
    EXPECT_EQ(SendCopyData(First, 7, Repeat("large", 1'000'000), 60s), 1);

    KillDispatcher();
    EXPECT_FALSE(FindStandIn());
    RunDispatcher();
    EXPECT_TRUE(FindStandIn());
    EXPECT_NE(FindStandIn(), First);
    EXPECT_EQ(SendCopyData(First, 7, "late", 60s), 0);

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(FindStandIn());
}

TEST_F(Platform, AListenerOfAnotherUserIsNoWindow)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can listen as another user";
    RunDispatcher("foreign");
    EXPECT_FALSE(FindStandIn());
    EXPECT_EQ(SendCopyData(TWindowHandle(Folder / "pilvo/TFrmDispatcher.Log Dispatcher"), 7, "secret", 60s), 0);
    EXPECT_THAT(HeardPackets(), IsEmpty());
}
