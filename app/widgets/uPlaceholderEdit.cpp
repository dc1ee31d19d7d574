#include "app/widgets/uPlaceholderEdit.h"

#include <QFocusEvent>
#include <QValidator>

#include <limits>

namespace {

/// Text copied from elsewhere often ends in a line break, which would sit in the box unseen.
class TLineJoiner : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& Text, int& /*Cursor*/) const override
    {
        Text.replace('\r', ' ').replace('\n', ' ');
        return Acceptable;
    }
};

bool ComesFromAnotherControl(const QFocusEvent& Event)
{
    return Event.reason() != Qt::ActiveWindowFocusReason && Event.reason() != Qt::PopupFocusReason &&
           Event.reason() != Qt::MenuBarFocusReason;
}

} // namespace

TPlaceholderEdit::TPlaceholderEdit(QWidget* Parent) : QLineEdit(Parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new TLineJoiner(this));
}

QString TPlaceholderEdit::Text() const
{
    return text() == FPlaceholder ? QString() : text();
}

void TPlaceholderEdit::focusInEvent(QFocusEvent* Event)
{
    setPlaceholderText({});
    QLineEdit::focusInEvent(Event);
    FEnteringByClick = Event->reason() == Qt::MouseFocusReason;
    if (ComesFromAnotherControl(*Event))
        emit OnEnter();
}

void TPlaceholderEdit::focusOutEvent(QFocusEvent* Event)
{
    setPlaceholderText(FPlaceholder);
    // QLineEdit keeps its selection through a menu opened with the mouse, but not through one opened with Alt.
    QFocusEvent ToPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(Event->reason() == Qt::MenuBarFocusReason ? &ToPopup : Event);
}

void TPlaceholderEdit::mousePressEvent(QMouseEvent* Event)
{
    FEnteringByClick = FEnteringByClick && Event->button() == Qt::LeftButton;
    if (!FEnteringByClick)
        QLineEdit::mousePressEvent(Event);
}

void TPlaceholderEdit::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FEnteringByClick)
        QLineEdit::mouseMoveEvent(Event);
}

void TPlaceholderEdit::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!std::exchange(FEnteringByClick, false))
        QLineEdit::mouseReleaseEvent(Event);
}
