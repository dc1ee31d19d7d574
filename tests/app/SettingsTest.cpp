#include "app/uColorSettings.h"
#include "app/uOptions.h"
#include "tests/app/uWindowFixture.h"

#include <QColorDialog>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class Settings : public TWindowFixture
{
protected:
    void StartWith(std::string_view Content)
    {
        Main.reset();
        WriteFile(File, Content);
        Start();
    }

    std::string FileAfterExit()
    {
        Main.reset();
        return ReadFile(File);
    }

    /// Types the name into the gutter's colour box, and ends the dialog with the key.
    void ChooseGutter(const QString& Name, Qt::Key Ending = Qt::Key_Return)
    {
        InDialog<TfrmOptions>(Main->mnuOptions, [&](TfrmOptions& Dialog) {
            QTest::keyClicks(Dialog.cbGutter, Name);
            QTest::keyClick(&Dialog, Ending);
        });
    }

    const fs::path File = Folder / "Pilvo.ini";
};

TEST_F(Settings, AreWrittenWhenConfirmedAndAtExit)
{
    ChooseGutter("Red", Qt::Key_Escape);
    EXPECT_EQ(GutterColor, clBlack);
    EXPECT_EQ(FileAfterExit(), "");
    EXPECT_TRUE(fs::exists(File));

    Start();
    ChooseGutter("Scroll");
    const std::string Confirmed = "[Settings]\r\nOperatorColor=clBlack\r\nBracketColor=clBlack\r\n"
                                  "GutterColor=clScrollBar\r\nResultColor=clBlack\r\n\r\n";
    EXPECT_EQ(ReadFile(File), Confirmed);
    fs::remove(File);
    EXPECT_EQ(FileAfterExit(), Confirmed);
}

TEST_F(Settings, ARewriteKeepsWhatIsNotOurs)
{
    StartWith("\xEF\xBB\xBF[Settings]\nOperatorColor=clBlue\n; comment\n\n[ other ]\r caf\xE9 = a=\xFF \rbare\n"
              "[settings]\nResultColor=1\n operatorcolor = 255\nresultcolor=$00FF8000\nGutterColor");
    fs::permissions(File, fs::perms{0640});
    EXPECT_EQ(GetColorHTML(ciOperator) + GetColorHTML(ciResult), "#FF0000#0080FF");
    ChooseGutter("");
    EXPECT_EQ(FileAfterExit(), "\xEF\xBB\xBF[Settings]\r\nOperatorColor=clBlue\r\n\r\n"
                               "[other]\r\ncaf\xE9=a=\xFF\r\nbare\r\n\r\n"
                               "[settings]\r\nResultColor=1\r\nOperatorColor=clRed\r\nResultColor=$00FF8000\r\n"
                               "GutterColor\r\nBracketColor=clBlack\r\nGutterColor=clBlack\r\n\r\n");
    EXPECT_EQ(fs::status(File).permissions(), fs::perms{0640});
}

TEST_F(Settings, ABadColorCostsOnlyItself)
{
    StartWith("[Settings]\nOperatorColor=clBlu\nResultColor=clRed");
    EXPECT_THAT(Boxes(), ElementsAre("Pilvo: 'clBlu' is not a valid integer value."));
    EXPECT_EQ(GetColorHTML(ciOperator) + GetColorHTML(ciResult), "#000000#FF0000");
    EXPECT_EQ(Main->TabBar->tabText(0), "default");
}

TEST_F(Settings, AReadOnlyFileIsLeftAlone)
{
    Main.reset();
    WriteFile(File, "; mine");
    fs::permissions(File, fs::perms::owner_read);
    Start();
    ChooseGutter("Red");
    EXPECT_EQ(GetColorHTML(ciGutter), "#FF0000");
    EXPECT_EQ(FileAfterExit(), "; mine");
}

TEST_F(Settings, AFileThatCouldNotBeReadIsNotOverwritten)
{
    Main.reset();
    fs::remove(File);
    fs::create_directory(File); // which not even root can read
    Start();
    fs::remove(File);
    WriteFile(File, "; readable again");
    EXPECT_EQ(FileAfterExit(), "; readable again");
}

TEST_F(Settings, AFileInUtf16IsLeftAlone)
{
    using namespace std::string_literals;
    for (const std::string& Content : {"\xFF\xFE[\0S\0]\0"s, "\xFE\xFF\0[\0S\0]"s}) {
        testing::internal::CaptureStderr();
        StartWith(Content);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("UTF-16"));
        ChooseGutter("Red");
        EXPECT_EQ(FileAfterExit(), Content);
    }
}

TEST_F(Settings, APipeIsNeitherReadNorReplaced)
{
    Main.reset();
    for (const fs::path& Pipe : {File, Folder / "Documentation.rtf"}) {
        fs::remove(Pipe);
        ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    }
    Start();
    EXPECT_THAT(Boxes(), ElementsAre(testing::EndsWith("Documentation.rtf\". Not a regular file.")));
    Main.reset();
    EXPECT_TRUE(fs::is_fifo(File));
}

TEST_F(Settings, ARewriteFollowsALinkAndKeepsTheOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file away";
    Main.reset();
    fs::rename(File, "linked.ini");
    fs::create_symlink("linked.ini", File);
    ASSERT_EQ(chown("linked.ini", 1234, 4321), 0);
    StartWith("[Other]");
    Main.reset();

    EXPECT_EQ(ReadFile("linked.ini"), "[Other]\r\n\r\n");
    EXPECT_EQ(QFileInfo(File).ownerId(), 1234U);
    EXPECT_EQ(QFileInfo(File).groupId(), 4321U);
}

TEST_F(Settings, AFailedWriteLeavesTheOldFile)
{
    const std::string Content = "[Other]\nKey=" + Repeat("x", 2000);
    StartWith(Content);
    rlimit Before{};
    getrlimit(RLIMIT_FSIZE, &Before);
    const rlimit DiskFull{1000, Before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &DiskFull);
    Main.reset();
    setrlimit(RLIMIT_FSIZE, &Before);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot write file"));
    EXPECT_EQ(ReadFile(File), Content);
}

TEST_F(Settings, NewColorsReachOnlyNewAndEmptyRows)
{
    Enter("1");
    Enter("");
    ChooseGutter("Red");
    Enter("3");
    for (const auto& [Line, Color] : TTable<int>{{1, "#FF0000"}, {2, "#FF0000"}, {3, "#000000"}})
        EXPECT_THAT(*View().Page().at(Line), testing::HasSubstr("bgcolor=\"" + Color)) << Line;
}

TEST_F(Settings, TheCustomEntryOpensTheColorChooser)
{
    StartWith("[Settings]\nResultColor=$00FF8000");
    InDialog<TfrmOptions>(Main->mnuOptions, [this](TfrmOptions& Dialog) {
        EXPECT_EQ(Dialog.cbResult->count(), 51);
        EXPECT_EQ(Dialog.cbResult->currentText(), "Custom...");
        OnDialog = [](QDialog& Chooser) {
            dynamic_cast<QColorDialog&>(Chooser).setCurrentColor({1, 2, 3});
            Chooser.accept();
        };
        QTest::keyClick(Dialog.cbOperator, Qt::Key_Up);
        Click(Dialog.btnOK);
    });
    EXPECT_EQ(ColorToText(OperatorColor), "$00030201");
}

TEST(ColorToHTML, ResolvesSystemColors)
{
    for (const auto& [Text, Html] : TCases{{"$00123456", "#563412"},
                                           {"clNone", "#FFFFFF"},
                                           {"clDefault", "#000000"},
                                           {"clBtnFace", "#EFEFEF"},
                                           {"clWindow", "#FFFFFF"},
                                           {"$FF0000FF", "#000000"}})
        EXPECT_EQ(ColorToHTML(TextToColor(Text)), Html) << Text;
}
