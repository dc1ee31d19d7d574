#include "tests/app/uWindowFixture.h"

#include <QClipboard>

using Calculation = TWindowFixture;

TEST_F(Calculation, PutsARowOnTopAndSelectsTheLine)
{
    Enter("1000*1000");
    Enter("");
    Main->edtInput->setText("5 m to ft");
    Click(Main->tbnCalculate);
    EXPECT_THAT(Rows(), ElementsAre("3|5|16.4041995", "2||0", "1|1,000×1,000|1,000,000"));
    EXPECT_EQ(Main->edtInput->selectedText(), "5 m to ft");

    Press(Qt::Key_Alt);
    ASSERT_TRUE(Main->MainMenu1->hasFocus());
    Press(Qt::Key_Escape);
    EXPECT_EQ(Main->edtInput->selectedText(), "5 m to ft");
}

TEST_F(Calculation, KeepsTheTextsForTheCopyCommands)
{
    EXPECT_EQ(CopiedBy(Qt::Key_F3), " = ");
    Enter("2 + 999");
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "1,001");
    EXPECT_EQ(CopiedBy(Qt::Key_F2), "2 + 999");
    EXPECT_EQ(CopiedBy(Qt::Key_F3), "2 + 999 = 1,001");
}

TEST_F(Calculation, ARejectedLineGetsABoxAndARow)
{
    Enter("(2^");
    EXPECT_THAT(Boxes(), ElementsAre("Error!: Parse Error"));
    EXPECT_THAT(Rows(), ElementsAre("1|(2|0"));
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "0");
}

TEST_F(Calculation, AUnitErrorLeavesNoTrace)
{
    Enter("7");
    Enter("5 m to <b>");
    Enter("5 m to kg");
    EXPECT_THAT(Boxes(),
                ElementsAre("Pilvo: Unknown unit '<b>'", "Pilvo: Incompatible conversion types [Meters, Kilograms]."));
    EXPECT_FALSE(Main->edtInput->hasSelectedText());
    EXPECT_EQ(CopiedBy(Qt::Key_F3), "7 = 7");
    Enter("1+1");
    EXPECT_THAT(Rows(), ElementsAre("2|1+1|2", "1|7|7"));
}

TEST_F(Calculation, TakesALongPastedLineWholeAndRecordsItsStart)
{
    const std::string Line = Repeat("1+", 20'000) + "1/3";
    QGuiApplication::clipboard()->setText(QString::fromStdString(Line + "\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Return);
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "20,000.3333333");

    const TSheetRecord& Record = Main->CurrentSheet()->GetHistory().at(0);
    EXPECT_EQ(Record.Exp.Get(), Line.substr(0, 2047));
    EXPECT_EQ(Record.Result.Get(), "20000.3333333333");
}

TEST_F(Calculation, ARowNumberBringsItsLineBack)
{
    Enter("1 + 1");
    Enter("2 + 2");
    Enter("3 + 3");
    QGuiApplication::clipboard()->setText("untouched");
    Click(View().viewport(), {8, 30});
    EXPECT_EQ(Main->edtInput->selectedText(), "2 + 2");
    EXPECT_TRUE(Main->edtInput->hasFocus());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
}

TEST_F(Calculation, LogsEachRowThatItBuilds)
{
    RunDispatcher();
    for (const char* Line : {"1", "", "3"})
        Enter(Line);
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "0 HE^.ColorExpr = 0", "0 HE^.ColorExpr = 1", "0 HE^.ColorExpr = 2",
                                     "0 HE^.ColorExpr = 1"));
}

TEST_F(Calculation, AnErrorOfTheLogDoesNotCostTheRow)
{
    SetDispatcherPath("7");
    Enter("1+1");
    EXPECT_THAT(Boxes(), ElementsAre("Pilvo: Invalid data type for 'DispatcherPath'"));
    EXPECT_THAT(Rows(), ElementsAre("1|1+1|2"));
}

TEST_F(Calculation, FollowsAChangeOfTheRegionalSettings)
{
    const TScopedSeparators Stale({",", "."});
    QEvent Change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &Change);
    Enter("1000.5");
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "1,000.5");
}
