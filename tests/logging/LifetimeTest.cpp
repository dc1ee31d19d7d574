#include "common/uAssert.h"
#include "tests/support/uSandbox.h"

using testing::MatchesRegex;

namespace {

class TNotingFormatter : public TLogFormatter
{
public:
    TNotingFormatter(std::string& Freed, char Name) : FFreed(Freed), FName(Name) {}
    ~TNotingFormatter() override { FFreed += FName; }

private:
    std::string& FFreed;
    char FName;
};

std::string FailedCheck(std::string_view Message)
{
    return FailureOf<EAssertionFailed>([&] { PILVO_ASSERT(Message == "holds", Message); });
}

} // namespace

using Lifetime = TSandbox;

TEST_F(Lifetime, TheRegistryFreesWhatIsLeftLastToFirst)
{
    std::string Freed;
    for (const char Name : {'A', 'B'}) {
        auto* Client = new TLogClient;
        QObject::connect(Client, &QObject::destroyed, [&Freed, Name] { Freed += Name; });
        LogObjectManager->AddLogClient(Client);
    }
    LogObjectManager->RemoveLogClient(nullptr);
    EXPECT_EQ(LogObjectManager->GetLogClientCount(), 3);

    Logging.reset();
    EXPECT_EQ(Freed, "BA");
    EXPECT_EQ(LogClient, nullptr);
    EXPECT_EQ(LogObjectManager, nullptr);
}

TEST_F(Lifetime, TheFormatterListOwnsItsItems)
{
    std::string Freed;
    for (const char Name : {'a', 'b', 'c', 'd'})
        LogObjectManager->GetFormatters().Add(std::make_unique<TNotingFormatter>(Freed, Name));
    TLogFormatterList& List = LogObjectManager->GetFormatters();
    const TLogFormatter* Third = List.GetItem(2);
    List.Delete(1);
    EXPECT_EQ(List.GetItem(1), Third);
    EXPECT_EQ(FailureOf<EListError>([&] { List.Delete(3); }), "List index out of bounds (3)");
    EXPECT_EQ(FailureOf<EListError>([&] { List.GetItem(-1); }), "List index out of bounds (-1)");

    Logging.reset();
    EXPECT_EQ(Freed, "bacd");
}

TEST_F(Lifetime, AFailedAssertionFollowsTheMode)
{
    RunDispatcher();
    const auto Raised = MatchesRegex(R"(Broken \(LifetimeTest.cpp, line [0-9]+\))");
    const auto Sent =
        MatchesRegex("2 Assertion Failed: Broken\rFile: LifetimeTest.cpp\rLine: [0-9]+\rAddress: [0-9A-F]{8}");

    EXPECT_EQ(FailedCheck("holds"), "(no failure)");
    EXPECT_THAT(FailedCheck("Broken"), Raised);
    EXPECT_THAT(Heard(), IsEmpty());

    Logging.emplace(amSend);
    EXPECT_EQ(FailedCheck("Broken"), "(no failure)");
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", Sent));

    Logging.emplace(amSendAndRaise);
    EXPECT_THAT(FailedCheck("Broken"), Raised);
    EXPECT_THAT(Heard(), ElementsAre("42 ", "41 Viewer", Sent));

    Logging.reset();
    EXPECT_THAT(FailedCheck(""), testing::StartsWith("Assertion failed (LifetimeTest.cpp, line "));
}
