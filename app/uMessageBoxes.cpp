#include "app/uMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A message may quote a whole pasted line, and its button must stay on the screen.
constexpr qsizetype MaxTextLength = 600;

void ShowBox(QWidget* Owner, QMessageBox::Icon Icon, const QString& Caption, QString Text)
{
    if (Text.size() > MaxTextLength)
        Text = Text.first(MaxTextLength / 2) + "..." + Text.last(MaxTextLength / 2);
    QMessageBox Box(Icon, Caption, {}, QMessageBox::Ok, Owner);
    Box.setTextFormat(Qt::PlainText);
    Box.setText(Text);
    Box.exec();
}

} // namespace

void ShowException(const std::exception& Error)
{
    QString Text = Error.what();
    if (!Text.isEmpty() && Text.back() > '.')
        Text += '.';
    ShowBox(QApplication::activeWindow(), QMessageBox::Critical, QApplication::applicationName(), Text);
}

void ShowParseError(QWidget* Owner)
{
    ShowBox(Owner, QMessageBox::Critical, "Error!", "Parse Error");
}

void ShowMessage(const QString& Text)
{
    ShowBox(nullptr, QMessageBox::NoIcon, QApplication::applicationName(), Text);
}
