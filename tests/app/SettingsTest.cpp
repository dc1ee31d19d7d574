#include "app/uColorSettings.h"
#include "app/uOptions.h"
#include "tests/app/uWindowFixture.h"

#include <QColorDialog>

#include <csignal>
#include <sys/resource.h>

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

TEST_F(Settings, AreWrittenAtExitOnceTheyWereConfirmed)
{
    ChooseGutter("Red", Qt::Key_Escape);
    EXPECT_EQ(GutterColor, clBlack);
    EXPECT_EQ(FileAfterExit(), "");
    EXPECT_TRUE(fs::exists(File));

    Start();
    ChooseGutter("Scroll");
    EXPECT_EQ(ReadFile(File), "");
    EXPECT_EQ(FileAfterExit(), "[Settings]\r\nOperatorColor=clBlack\r\nBracketColor=clBlack\r\n"
                               "GutterColor=clScrollBar\r\nResultColor=clBlack\r\n\r\n");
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
