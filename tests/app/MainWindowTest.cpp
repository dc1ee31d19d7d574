#include "app/uVisualCalc.h"
#include "tests/app/uWindowFixture.h"

#include <QScreen>

class MainWindow : public TWindowFixture
{
protected:
    TfrmVCalc& Keypad() const { return *Main->findChild<TfrmVCalc*>("VCalc"); }
    bool KeypadIsOnTop() const
    {
        return Keypad().isAncestorOf(Main->ClientArea->childAt(Keypad().geometry().center()));
    }

    void ClickKeys(const QString& Captions) const
    {
        for (const QString& Caption : Captions.split(' '))
            for (TBitBtn* Key : Keypad().findChildren<TBitBtn*>())
                if (Key->text() == Caption)
                    Click(Key);
    }

    /// How many keys get the focus on the way from the input box back to it.
    int KeysTabbedTo(Qt::Key TabKey)
    {
        Main->edtInput->setFocus();
        int Count = 0;
        do {
            Press(TabKey);
            Count += Keypad().isAncestorOf(Main->focusWidget());
        } while (!Main->edtInput->hasFocus());
        return Count;
    }
};

TEST_F(MainWindow, ShowsOnlyTheFinishedCommands)
{
    QStringList Shown;
    for (const QAction* Menu : Main->MainMenu1->actions())
        for (const QAction* Item : Menu->menu()->actions())
            if (Item->isVisible())
                Shown << (Item->isSeparator() ? "-" : Item->text());
    EXPECT_EQ(Shown.join('|'), "New Sheet|-|Exit|Copy Result|Copy Expression|Copy Result && Expression|"
                               "Options|-|Show Variables|About");
    EXPECT_EQ(Main->ClientArea->size(), QSize(563, 337));

    Choose(Main->mnuListVariables);
    EXPECT_FALSE(Main->Button1->isVisible() || Main->Button2->isVisible());
    Main->mnuExit->trigger();
    EXPECT_FALSE(Main->isVisible());
}

TEST_F(MainWindow, ThePlaceholderShowsOnlyWithoutTheFocusAndIsNeverCalculated)
{
    EXPECT_TRUE(Main->edtInput->hasFocus());
    EXPECT_EQ(Main->edtInput->placeholderText(), "");
    Click(View().viewport());
    EXPECT_EQ(Main->edtInput->placeholderText(), "Enter expression here...");

    Main->edtInput->setText("1+2");
    Click(Main->edtInput);
    EXPECT_EQ(Main->edtInput->placeholderText(), "");
    EXPECT_EQ(Main->edtInput->selectedText(), "1+2");
    Click(Main->edtInput);
    EXPECT_EQ(Main->edtInput->selectedText(), "");

    Enter("Enter expression here...");
    EXPECT_THAT(Rows(), ElementsAre("1||0"));
}

TEST_F(MainWindow, TheKeypadTogglesAndKeepsToTheRightEdge)
{
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(KeypadIsOnTop() && Main->tbnVCalc->isChecked());
    EXPECT_THAT(Rows(), IsEmpty());
    Main->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(Keypad().geometry(), QRect(Main->frameSize().width() - 265, 22, 260, 261));

    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(!KeypadIsOnTop() && Main->tbnVCalc->isChecked());
    Press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_FALSE(Keypad().isVisible() || Main->tbnVCalc->isChecked());
    Click(Main->tbnVCalc);
    EXPECT_TRUE(KeypadIsOnTop());
}

TEST_F(MainWindow, TheKeypadTypesAndCalculates)
{
    Click(Main->tbnVCalc);
    ASSERT_EQ(Keypad().findChildren<TBitBtn*>().size(), 32);
    ClickKeys("1 Clear Backspace 7 mod 4 ^ 2 + sqrt( 9 ) = Backspace");
    EXPECT_EQ(Main->edtInput->text(), "7%4^2+sqrt(9)");
    ClickKeys("Calculate");
    EXPECT_EQ(CopiedBy(Qt::Key_F1), "10");

    Main->edtInput->setText("1e\u0301\U0001F600");
    ClickKeys("Backspace Backspace");
    EXPECT_EQ(Main->edtInput->text(), "1");

    EXPECT_FALSE(Main->edtInput->hasFocus());
    Click(Main->tbnVCalc);
    EXPECT_TRUE(Main->edtInput->hasFocus());
}

TEST_F(MainWindow, ACoveredKeypadGivesUpTheKeyboard)
{
    for (const Qt::Key Key : {Qt::Key_N, Qt::Key_Tab}) {
        Click(Main->tbnVCalc);
        EXPECT_EQ(KeysTabbedTo(Qt::Key_Tab), 32) << Key;
        ClickKeys("7");
        ASSERT_FALSE(Main->edtInput->hasFocus());
        Press(Key, Qt::ControlModifier);
        EXPECT_TRUE(Main->edtInput->hasFocus()) << Key;
        EXPECT_EQ(KeysTabbedTo(Qt::Key_Tab), 0) << Key;
        EXPECT_EQ(KeysTabbedTo(Qt::Key_Backtab), 0) << Key;
        EXPECT_TRUE(Keypad().BitBtn7->isEnabled()) << "It stays in sight over the variables panel";
        Click(Main->tbnVCalc);
    }
}

TEST_F(MainWindow, SnapsToANearEdgeOfTheScreen)
{
    const QRect Screen = Main->screen()->availableGeometry();
    Main->move(Screen.left() + 7, Screen.top() + 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Main->pos() == QPoint(Screen.left(), Screen.top() + 40); }, 60'000));
}
