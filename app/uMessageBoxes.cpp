#include "app/uMessageBoxes.h"

#include "app/widgets/uDialogFrame.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A message may quote a whole pasted line, and its button must stay on the screen.
constexpr qsizetype MaxTextLength = 600;

// Qt makes room for the caption, but too little for the icon and the buttons that a window manager puts beside it.
constexpr int MinTextWidth = 140;

constexpr QSize IconSize(32, 32);

/// Qt's own is blurred on a high-resolution screen.
QIcon StopIcon()
{
    return QIcon(":/pictures/stop.svg");
}

void ShowBox(QWidget* Owner, const QIcon& Icon, const QString& Caption, QString Text)
{
    if (Text.size() > MaxTextLength)
        Text = Text.first(MaxTextLength / 2) + "..." + Text.last(MaxTextLength / 2);
    QMessageBox Box(QMessageBox::NoIcon, Caption, {}, QMessageBox::NoButton, Owner);
    Box.setWindowFlags(DialogFrame);
    Box.setIconPixmap(Icon.pixmap(IconSize, Box.devicePixelRatio()));
    Box.addButton(QMessageBox::Ok)->setIcon({});
    Box.setTextFormat(Qt::PlainText);
    Box.setText(Text);
    if (auto* Grid = qobject_cast<QGridLayout*>(Box.layout()))
        Grid->setColumnMinimumWidth(Grid->columnCount() - 1, MinTextWidth);
    Box.exec();
}

} // namespace

void ShowException(const std::exception& Error)
{
    QString Text = Error.what();
    if (!Text.isEmpty() && Text.back() > '.')
        Text += '.';
    ShowBox(QApplication::activeWindow(), StopIcon(), QApplication::applicationName(), Text);
}

void ShowParseError(QWidget* Owner)
{
    ShowBox(Owner, StopIcon(), "Error!", "Parse Error");
}

void ShowMessage(const QString& Text)
{
    ShowBox(nullptr, {}, QApplication::applicationName(), Text);
}
