#include "tests/app/uWindowFixture.h"

#include <QClipboard>
#include <QMessageBox>

TWindowFixture::TWindowFixture()
{
    qApp->installEventFilter(this);
    std::filesystem::copy(DOCUMENTATION, Folder);
    Start();
}

TWindowFixture::~TWindowFixture()
{
    EXPECT_THAT(Boxes(), IsEmpty());
}

void TWindowFixture::Start()
{
    Main.reset();
    Main = std::make_unique<TfrmMain>(Folder);
    Main->show();
    Activate();
}

/// There is no window manager to hand the focus back after a dialog.
void TWindowFixture::Activate()
{
    Main->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
}

void TWindowFixture::Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(Main->windowHandle(), Key, Modifiers);
    Activate();
}

void TWindowFixture::Enter(const QString& Line)
{
    Main->edtInput->clear();
    Main->edtInput->setFocus();
    QTest::keyClicks(Main->edtInput, Line);
    Press(Qt::Key_Return);
}

void TWindowFixture::Click(QWidget* Widget, QPoint Point)
{
    QWidget* Window = Widget->window();
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {},
                      Widget->mapTo(Window, Point.isNull() ? Widget->rect().center() : Point));
}

void TWindowFixture::Choose(QAction* Item)
{
    const bool WasShown = Item->isVisible();
    Item->setVisible(true);
    Item->trigger();
    Item->setVisible(WasShown);
    Activate();
}

THtmlView& TWindowFixture::View() const
{
    return *dynamic_cast<TEditFrame&>(*Main->CurrentSheet()->GetFrame()).HtmlView;
}

TStrings TWindowFixture::Rows() const
{
    QTest::keyClick(&View(), Qt::Key_A, Qt::ControlModifier);
    return SplitLines(View().SelectedText().replace('\t', '|').toStdString());
}

TStrings TWindowFixture::Variables() const
{
    TStrings Lines;
    for (int Index = 0; Index < Main->lbVariables->count(); ++Index)
        Lines.push_back(Main->lbVariables->item(Index)->text().toStdString());
    return Lines;
}

QString TWindowFixture::CopiedBy(Qt::Key Key)
{
    QGuiApplication::clipboard()->setText("(nothing copied)");
    Press(Key);
    return QGuiApplication::clipboard()->text();
}

bool TWindowFixture::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* Dialog = qobject_cast<QDialog*>(Watched);
    if (!Dialog || Event->type() != QEvent::Show || Event->spontaneous())
        return false;
    if (const auto* Box = qobject_cast<QMessageBox*>(Dialog)) {
        EXPECT_EQ(Box->textFormat(), Qt::PlainText);
        FBoxes.push_back((Box->windowTitle() + ": " + Box->text()).toStdString());
        QTimer::singleShot(0, Dialog, [Dialog] {
            EXPECT_GE(Dialog->width(), 180) << "A window manager's buttons would leave no room for the caption";
            QTest::keyClick(Dialog, Qt::Key_Return);
        });
    } else if (OnDialog) {
        QTimer::singleShot(0, Dialog, [this, Dialog] { std::exchange(OnDialog, nullptr)(*Dialog); });
    }
    return false;
}
