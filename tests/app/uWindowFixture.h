#pragma once

#include "app/uEditFrame.h"
#include "app/uMain.h"
#include "tests/support/uSandbox.h"

#include <QDialog>
#include <QTest>

#include <functional>

inline void PrintTo(const QString& Text, std::ostream* Stream)
{
    *Stream << '"' << Text.toStdString() << '"';
}

/// A fixture with the main window open, whose program folder is the sandbox. It dismisses every message box.
class TWindowFixture : public TSandbox, public QObject
{
public:
    TWindowFixture();
    ~TWindowFixture() override;

protected:
    /// Ends the run before, if any, and begins another.
    void Start();

    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {});
    /// Types over the text of the input box, and presses Enter.
    void Enter(const QString& Line);
    /// Clicks through the window, so that the focus moves as it would for a user.
    static void Click(QWidget* Widget, QPoint Point = {});
    /// Chooses a menu item, even a hidden one, and has Use work the dialog that it opens.
    template <typename TDialog>
    void InDialog(QAction* Item, const std::function<void(TDialog&)>& Use)
    {
        OnDialog = [&](QDialog& Dialog) { Use(dynamic_cast<TDialog&>(Dialog)); };
        Choose(Item);
        EXPECT_FALSE(OnDialog) << "No dialog opened";
    }
    void Choose(QAction* Item);

    /// The message boxes since the last call, each as its caption, a colon and its text.
    TStrings Boxes() { return std::exchange(FBoxes, {}); }
    THtmlView& View() const;
    /// The current sheet's rows as plain text, top to bottom.
    TStrings Rows() const;
    TStrings Variables() const;
    /// The clipboard after the key.
    QString CopiedBy(Qt::Key Key);

    std::unique_ptr<TfrmMain> Main;
    /// Works the next dialog that opens.
    std::function<void(QDialog&)> OnDialog;

private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void Activate();

    TStrings FBoxes;
};
