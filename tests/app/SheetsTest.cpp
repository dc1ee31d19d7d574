#include "app/uGraphFrame.h"
#include "platform/uFileDescriptor.h"
#include "tests/app/uWindowFixture.h"

#include <fcntl.h>
#include <sys/file.h>

using namespace std::string_literals;

class Sheets : public TWindowFixture
{
protected:
    /// The captions, with the name of each view that shows in brackets.
    QString Tabs() const
    {
        QStringList Captions;
        for (int Tab = 0; Tab < Main->TabBar->count(); ++Tab) {
            const QString Caption = Main->TabBar->tabText(Tab);
            const bool Shows = Main->findChild<QWidget*>(Caption)->isVisible();
            EXPECT_EQ(Shows, Tab == Main->TabBar->currentIndex());
            Captions << (Shows ? '[' + Caption + ']' : Caption);
        }
        return Captions.join(' ');
    }

    QPoint CloseButton(int Tab) const { return Main->TabBar->tabRect(Tab).topLeft() + QPoint(9, 9); }
    void NewSheet() { Press(Qt::Key_N, Qt::ControlModifier); }
};

TEST_F(Sheets, AreNumberedAndTakeTurns)
{
    EXPECT_EQ(Tabs(), "[default]");
    Choose(Main->mnuNewGraphSheet);
    NewSheet();
    EXPECT_EQ(Tabs(), "default Graph1 [Sheet2]");
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tabs(), "[default] Graph1 Sheet2");
    EXPECT_EQ(Main->edtInput->text(), "");
    Click(Main->TabBar, Main->TabBar->tabRect(1).center());
    EXPECT_EQ(Tabs(), "default [Graph1] Sheet2");

    for (const std::string Name : {"DEFAULT", "edtInput", "VCalc"})
        EXPECT_EQ(FailureOf([&] { Main->NewMathSheet(Name); }), "A component named " + Name + " already exists");
    EXPECT_EQ(Tabs(), "default [Graph1] Sheet2");
}

TEST_F(Sheets, CloseOnTheReleaseOfTheirButton)
{
    for (int Count = 0; Count < 3; ++Count)
        NewSheet();
    Click(Main->TabBar, CloseButton(0));
    EXPECT_EQ(Tabs(), "[default] Sheet1 Sheet2 Sheet3");
    QTest::mousePress(Main->TabBar, Qt::LeftButton, {}, CloseButton(2));
    QTest::mouseRelease(Main->TabBar, Qt::LeftButton, {}, CloseButton(1));
    EXPECT_EQ(Tabs(), "default Sheet1 [Sheet2] Sheet3");

    Click(Main->TabBar, CloseButton(1));
    EXPECT_EQ(Tabs(), "default [Sheet2] Sheet3");
    Click(Main->TabBar, CloseButton(2));
    EXPECT_EQ(Tabs(), "default [Sheet2]");
    NewSheet();
    EXPECT_EQ(Tabs(), "default Sheet2 [Sheet4]");
}

TEST_F(Sheets, ADoubleClickClosesOne)
{
    NewSheet();
    NewSheet();
    QTest::mouseDClick(Main->windowHandle(), Qt::LeftButton, {}, Main->TabBar->mapTo(Main.get(), CloseButton(1)));
    EXPECT_EQ(Tabs(), "default [Sheet2]");
}

TEST_F(Sheets, ARightClickOpensTheMenuAndSelectsNothing)
{
    NewSheet();
    QTest::mouseClick(Main->windowHandle(), Qt::RightButton, {}, Main->TabBar->mapTo(Main.get(), CloseButton(0)));
    const auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(Menu);
    EXPECT_EQ(Menu->defaultAction()->text(), "Close Sheet");
    EXPECT_EQ(Tabs(), "default [Sheet1]");
}

TEST_F(Sheets, HaveTheirOwnVariables)
{
    const int FullWidth = View().width();
    Choose(Main->mnuListVariables);
    EXPECT_EQ(View().width(), FullWidth - 162);
    Enter("x = 5");
    const TStrings OfFirstSheet{"Pi=3.14159265358979", "e=2.71828182845905", "x=5", "Ans=5"};
    EXPECT_EQ(Variables(), OfFirstSheet);
    NewSheet();
    EXPECT_THAT(Variables(), testing::SizeIs(2));
    Choose(Main->mnuNewGraphSheet);
    EXPECT_THAT(Variables(), ElementsAre("No sheet selected"));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Variables(), OfFirstSheet);
    Choose(Main->mnuListVariables);
    EXPECT_EQ(View().width(), FullWidth);
}

TEST_F(Sheets, AShortenedVariableStillShowsItsMagnitude)
{
    const auto PictureAfter = [this](const std::string& Line) {
        Enter(Line.c_str());
        return Main->lbVariables->viewport()
            ->grab(Main->lbVariables->visualItemRect(Main->lbVariables->item(2)))
            .toImage();
    };
    for (const auto& [Line, Tenfold] :
         TCases{{"rate = -1/7^20", "rate = -10/7^20"}, {"PAYMENT = 1000/7", "PAYMENT = 10000/7"}}) {
        Start();
        Choose(Main->mnuListVariables);
        EXPECT_NE(PictureAfter(Line), PictureAfter(Tenfold)) << Line;
    }
}

TEST_F(Sheets, WithoutATabTheirCommandsDoNothing)
{
    Main->TabBar->removeTab(0);
    Enter("1+1");
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "");
    NewSheet();
    EXPECT_EQ(Tabs(), "[Sheet0]");
}

TEST_F(Sheets, AGraphSheetDrawsItsAxesAndKeepsItsLines)
{
    Choose(Main->mnuNewGraphSheet);
    auto& Graph = dynamic_cast<TGraphFrame&>(*Main->CurrentSheet()->GetFrame());
    Enter("1/0");
    EXPECT_THAT(Graph.GetExpressions(), ElementsAre("1/0"));
    EXPECT_EQ(CopiedBy(Qt::Key_F2), "");
    QTest::keyClick(Graph.edtXScale, Qt::Key_Down);
    EXPECT_EQ(XScale, 9);

    for (const auto& [Side, Origin] : TTable<int, QPoint>{{240, {121, 120}}, {243, {121, 120}}, {244, {123, 122}}}) {
        Main->resize(Main->size() - Graph.PB->size() + QSize(Side, Side));
        QCoreApplication::processEvents();
        const QImage Picture = Graph.PB->grab().toImage();
        ASSERT_EQ(Picture.size(), QSize(Side, Side));
        for (const QPoint End :
             {QPoint(Origin.x(), 0), {Origin.x(), Side - 1}, {0, Origin.y()}, {Side - 1, Origin.y()}})
            EXPECT_EQ(Picture.pixelColor(End), Qt::black) << Side;
        for (const QPoint Beside : {Origin + QPoint(1, 1), Origin - QPoint(1, 1)})
            EXPECT_EQ(Picture.pixelColor(Beside), Qt::white) << Side;
    }
}

TEST_F(Sheets, TheFileReaderReportsSixFieldsOrNone)
{
    RunDispatcher();
    Main->Button2->click();
    const std::string Bytes = "\3abcjunk!"s + "\37712345" + Repeat("\0"s, 42) + Repeat("r", 32) + Repeat("e", 2048) +
                              "\00242" + Repeat("!", 63);
    WriteFile(Folder / "default.pv", Bytes.substr(0, 2202));
    Main->Button2->click();
    WriteFile(Folder / "default.pv", Bytes + "more");
    {
        const TFileDescriptor Other(open("default.pv", O_RDONLY));
        flock(Other.Get(), LOCK_SH);
        Main->Button2->click();
    }
    const std::string CannotOpen = "Pilvo: Cannot open file \"" + (Folder / "default.pv").native() + "\". ";
    EXPECT_THAT(Boxes(), ElementsAre(CannotOpen + "No such file or directory.",
                                     "Pilvo: The sheet file is too short: it has 2202 of 2203 bytes.",
                                     CannotOpen + "Resource temporarily unavailable."));

    Main->Button2->click();
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "0 Hdr - Progname = 'abc'", "0 Hdr - Version = '12345'",
                                     "0 Hdr - SheetName = ''", "0 Hdr - Reserved = '" + Repeat("r", 32) + "'",
                                     "0 Exp = '" + Repeat("e", 2048) + "'", "0 Result = '42'"));
}
