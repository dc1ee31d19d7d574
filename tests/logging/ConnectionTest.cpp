#include "platform/uMachineSettings.h"
#include "tests/support/uSandbox.h"

#include <csignal>

namespace {

/// Counts its attempts to start the dispatcher.
class TCountingClient : public TLogClient
{
public:
    int Launches = 0;

protected:
    void LaunchDispatcher(const std::string& Path, TWindowHandle& Wnd) override
    {
        ++Launches;
        TLogClient::LaunchDispatcher(Path, Wnd);
    }
};

} // namespace

using Connection = TSandbox;

TEST_F(Connection, OpensAtTheFirstMessageAndClosesAtShutDown)
{
    RunDispatcher();
    Logging.emplace();
    EXPECT_THAT(Heard(), IsEmpty());

    LogClient->SendError("a");
    LogClient->SendError("b");
    Logging.reset();
    ASSERT_THAT(Heard(), ElementsAre("41 Viewer", "2 a", "2 b", "42 "));
    const std::vector<THeardPacket> Packets = HeardPackets();
    EXPECT_THAT(Packets[0].ConnectionId(), testing::MatchesRegex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})"));
    EXPECT_EQ(Packets[3].ConnectionId(), Packets[0].ConnectionId());
    EXPECT_EQ(Packets[0].Field(90), "");
    EXPECT_EQ(Packets[1].Field(90), "logging_tests");
}

TEST_F(Connection, StartsTheDispatcherByItsDefaultName)
{
    std::filesystem::create_directory("bin");
    std::filesystem::create_symlink(STAND_IN_DISPATCHER, "bin/LogDispatcher.exe");
    SetDispatcherPath(R"("")");
    LogClient->SendError("a");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a"));
    EXPECT_EQ(StartedDispatchers().size(), 1U);
}

TEST_F(Connection, KeepsItsIdWhenTheDispatcherIsRestarted)
{
    SetDispatcherPath(R"("StandInDispatcher")");
    RunDispatcher();
    LogClient->SendError("a");
    RunDispatcher();
    LogClient->SendError("restarted by the user");
    KillDispatcher();
    LogClient->SendError("restarted by the client");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a", "41 Viewer", "2 restarted by the user", "41 Viewer",
                                     "2 restarted by the client"));
    for (const THeardPacket& Packet : HeardPackets())
        EXPECT_EQ(Packet.ConnectionId(), HeardPackets().front().ConnectionId());
}

TEST_F(Connection, DisconnectsFromARestartedDispatcher)
{
    RunDispatcher();
    LogClient->SendError("a");
    KillDispatcher();
    SetDispatcherPath("7");
    EXPECT_THROW(LogClient->SendError("finds nobody, and keeps the old window"), ERegistryError);
    RunDispatcher();
    Logging.reset();
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a", "41 Viewer", "42 "));
}

TEST_F(Connection, DisconnectingNeverStartsTheDispatcher)
{
    SetDispatcherPath(R"("StandInDispatcher")");
    RunDispatcher();
    LogClient->SendError("a");
    KillDispatcher();
    Logging.reset();
    EXPECT_EQ(StartedDispatchers().size(), 1U);
}

TEST_F(Connection, SwitchesOffAfterTwoSilentAttemptsWhenThereIsNothingToStart)
{
    for (const std::string& Path : TStrings{"", "StandInDispatcher" + Repeat(" ", 239)}) {
        SetDispatcherPath('"' + Path + '"');
        TCountingClient Client;
        testing::internal::CaptureStderr();
        Client.SendError("a");
        Client.SendError("b");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Client.Launches, 2);
        EXPECT_FALSE(Client.Enabled());
    }
    EXPECT_THAT(StartedDispatchers(), IsEmpty());
}

TEST_F(Connection, SwitchesOffWhenItIsRefused)
{
    RunDispatcher("refuse");
    LogClient->SendError("a");
    LogClient->SendError("b");
    Logging.reset();
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a", "42 "));
}

TEST_F(Connection, SwitchesOffWhenTheDispatcherIsFrozen)
{
    RunDispatcher();
    LogClient->SendError("a");
    kill(static_cast<pid_t>(Dispatcher.processId()), SIGSTOP);
    LogClient->SendError(Repeat("more than a socket holds", 100'000));
    EXPECT_FALSE(LogClient->Enabled());

    TLogClient Latecomer; // finds the listener's queue full
    Latecomer.SendError("b");
    EXPECT_FALSE(Latecomer.Enabled());
    EXPECT_EQ(StartedDispatchers().size(), 1U);
}

TEST_F(Connection, SwitchesOffWhenAStartedProgramNeverListens)
{
    for (const char* Mode : {"mute", "quit"}) {
        SetDispatcherPath(Format(R"("StandInDispatcher %s")", {Mode}));
        TCountingClient Connected;
        TCountingClient Unconnected;
        RunDispatcher();
        Connected.SendError("a");
        KillDispatcher();
        for (TCountingClient* Client : {&Connected, &Unconnected}) {
            Client->SendError("b");
            EXPECT_FALSE(Client->Enabled()) << Mode;
            Client->SetDestinationDetails("File"); // which connects even when switched off
            EXPECT_EQ(Client->Launches, 1) << Mode;
        }
    }
}

TEST_F(Connection, ASubclassDisconnectsFromItsOwnDispatcher)
{
    class TOtherClient : public TLogClient
    {
        std::string GetDispatcherClassName() const override { return "TOther"; }
        std::string GetDispatcherCaption() const override { return "Viewer"; }
    };
    class TSearchingClient : public TLogClient
    {
        TWindowHandle FindDispatcher(bool /*Launch*/) override { return FindTopLevelWindow("TOther", "Viewer"); }
    };
    class TChoosingClient : public TLogClient
    {
        TWindowHandle FindDispatcher(bool Launch) override
        {
            EXPECT_TRUE(TLogClient::FindDispatcher(Launch)); // starts the default one, which is to hear nothing
            return FindTopLevelWindow("TOther", "Viewer");
        }
    };
    RunDispatcher();
    std::filesystem::rename("pilvo/TFrmDispatcher.Log Dispatcher", "pilvo/TOther.Viewer");
    TOtherClient().SendError("a");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a", "42 "));
    TSearchingClient().SendError("b");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 b", "42 "));
    SetDispatcherPath(R"("StandInDispatcher")");
    TChoosingClient().SendError("c");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 c", "42 "));
}

TEST_F(Connection, SurvivesADispatcherThatDiesBeforeItAnswers)
{
    RunDispatcher("crash");
    LogClient->SendError("lost");
    RunDispatcher();
    LogClient->SendError("a");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "41 Viewer", "2 a"));
}

TEST_F(Connection, TheRegistryErrorReachesTheCaller)
{
    SetDispatcherPath("7");
    EXPECT_EQ(FailureOf<ERegistryError>([] { LogClient->SendString("a", "b"); }),
              "Invalid data type for 'DispatcherPath'");
}

TEST_F(Connection, ANewDestinationIsANewConnection)
{
    RunDispatcher();
    LogClient->SetDestinationDetails("File");
    LogClient->SetDestinationDetails("FILE");
    EXPECT_EQ(LogClient->DestinationDetails(), "File");
    LogObjectManager->SetDefaultDestinationDetails("Console");
    TLogClient().SendError("a");
    ASSERT_THAT(Heard(), ElementsAre("41 File", "42 ", "41 Console", "41 Console", "2 a", "42 "));
    EXPECT_NE(HeardPackets()[2].ConnectionId(), HeardPackets()[0].ConnectionId());
}
