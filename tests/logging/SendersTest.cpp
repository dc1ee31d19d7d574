#include "tests/support/uSandbox.h"

#include <QDateTime>

using namespace std::string_literals;

class Senders : public TSandbox
{
protected:
    void SetUp() override
    {
        RunDispatcher();
        LogClient->SendError("opens the connection");
        Heard();
    }
};

struct TPlainObject
{
};

class TFixedClient : public TLogClient
{
public:
    using TLogClient::SendMsgEx;

protected:
    TLogTimeStamp GetTimeStamp() const override { return {0x01020304, 0x05060708}; }
    std::uint32_t GetProcessId() const override { return 0x11; }
    std::uint32_t GetThreadId() const override { return 0x22; }
    std::string GetComputerName() const override { return "host"; }
    std::string GetProcessName() const override { return "program"; }
};

TEST_F(Senders, BuildThePacketByteForByte)
{
    qputenv("TZ", "STD-1DST,0/0,J365/25"); // an hour east, with daylight saving all year
    TFixedClient Client;
    qunsetenv("TZ");
    Client.Category = Repeat("c", 50);
    EXPECT_EQ(Client.SendMsgEx(lmtObject, "abc\r\n\r\n\0x"s, "de\r\n\0x"s, Repeat("t", 39) + "\u00E9"), 1);

    const THeardPacket Packet = HeardPackets().back();
    const auto Field = [](std::string Text, std::size_t Size) { return Text.append(Size - Text.size(), '\0'); };
    EXPECT_EQ(Packet.DataWord, 4);
    EXPECT_EQ(Packet.Bytes, "\4\0\0\0\4\3\2\1\10\7\6\5\xC4\xFF\xFF\xFF\5\0\0\0\4\0\0\0\x11\0\0\0\x22\0\0\0"s +
                                Field(Packet.ConnectionId(), 42) + Field("host", 16) + Field("program", 41) +
                                Field(Repeat("c", 40), 41) + "\5\0\0\xFF"s + Field(Repeat("t", 39), 41) +
                                "abc\r\nde\r\n\0\0\0"s);
}

TEST_F(Senders, StampTheLocalTime)
{
    constexpr std::int64_t DayOfEpoch = 719'163;
    qputenv("TZ", "EAST-2");
    const QDateTime Before = QDateTime::currentDateTimeUtc();
    LogClient->SendError("a");
    const QDateTime After = QDateTime::currentDateTimeUtc();
    qunsetenv("TZ");

    const THeardPacket Packet = HeardPackets().back();
    const std::int64_t Universal = ((Packet.Integer(8) - DayOfEpoch) * 24 - 2) * 3'600'000 + Packet.Integer(4);
    EXPECT_GE(Universal, Before.toMSecsSinceEpoch());
    EXPECT_LE(Universal, After.toMSecsSinceEpoch());
}

TEST_F(Senders, ComposeTheirTexts)
{
    QObject Component;
    Component.setObjectName("Sheet1");
    const TPlainObject Plain;
    LogClient->SendMsg(7, "100%\n");
    LogClient->SendFmtError("%s of %d", {"one", 2});
    LogClient->SendInteger("n", -5);
    LogClient->SendString("Exp", "f'(%d)");
    LogClient->QuoteChar = '"';
    LogClient->SendString(3, "", "");
    LogClient->EnterMethod(&Component, "Refresh");
    LogClient->EnterMethod(nullptr, "Run");
    LogClient->EnterMethodFmt("Run", "%d", {1});
    LogClient->ExitMethod(&Plain, "Refresh");
    LogClient->ExitMethod(nullptr, "Run");
    LogClient->ExitMethodFmt("Run", "%d", {2});
    EXPECT_EQ(Heard(), (TStrings{"7 100%\n", "2 one of 2", "0 n = -5", "0 Exp = 'f'(%d)'", "3  = \"\"",
                                 "9 QObject( Sheet1 ).Refresh", "9 Run", "9 Run - 1", "10 TPlainObject.Refresh",
                                 "10 Run", "10 Run - 2"}));
}

TEST_F(Senders, DescribeExceptions)
{
    LogClient->SendFmtMsg(lmtMessage, "%d", {"text"});
    for (const std::string& Message : {"Ends already."s, Repeat("long", 300)}) {
        try {
            throw std::runtime_error(Message);
        } catch (...) {
            LogClient->SendException();
        }
    }
    EXPECT_THAT(Heard(), ElementsAre(testing::MatchesRegex("2 Exception EFormatError in module logging_tests at "
                                                           "00[0-9A-F]{6}\\.\r\n"
                                                           "Format '%d' invalid or incompatible with argument\\."),
                                     "2 Exception std::runtime_error in module logging_tests at 00000000.\r\n"
                                     "Ends already.",
                                     testing::SizeIs(2 + 1023)));
}

TEST_F(Senders, DoNothingWhenDisabled)
{
    LogClient->SetEnabled(false);
    LogClient->SendError("a");
    LogClient->SendFmtMsg(lmtMessage, "%d", {});
    LogClient->EnterMethod(LogClient, "a");
    LogClient->SendObject("a", nullptr);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Senders, OfferEachMessageToTheEventFirst)
{
    TFixedClient Client;
    Client.SendError("a");
    Heard();
    std::vector<TLogClientMsgData> Offered;
    Client.SetOnSendMsg([&](TLogClient&, TLogClientMsgData& Data, bool& Handled) {
        Offered.push_back(Data);
        if (std::exchange(Data.Msg, "changed") == "passed on")
            Handled = false;
    });

    EXPECT_EQ(Client.SendMsgEx(lmtObject, "kept\r\n", "1\r2\n\r\n3", Repeat("t", 41)), 0);
    EXPECT_THAT(Heard(), ElementsAre("42 "));
    Client.SendError("passed on");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 passed on"));

    ASSERT_EQ(Offered.size(), 2U);
    EXPECT_EQ(Offered[0].Msg, "kept\r\n");
    EXPECT_THAT(Offered[0].Details, ElementsAre("1", "2", "", "3"));
    EXPECT_EQ(Offered[0].TypeName, Repeat("t", 40));
    EXPECT_EQ(Offered[0].ComputerName, "host");
}

TEST_F(Senders, LetAHandlerUnassignItself)
{
    auto Captured = std::make_shared<int>();
    const std::weak_ptr<int> OfHandler = Captured;
    LogClient->SetOnSendMsg([&, Own = std::move(Captured), Left = 2](TLogClient& Sender, auto&, bool&) mutable {
        if (--Left == 0)
            Sender.SetOnSendMsg({});
        EXPECT_FALSE(OfHandler.expired());
    });
    for (const char* Msg : {"a", "b", "c"})
        LogClient->SendError(Msg);
    EXPECT_THAT(Heard(), ElementsAre("42 ", "41 Viewer", "2 c"));
    EXPECT_TRUE(OfHandler.expired());
}
