#pragma once

#include <QLineEdit>

/// A one-line edit box of any length, whose placeholder shows only while it is empty and does not have the focus.
class TPlaceholderEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Placeholder MEMBER FPlaceholder)

public:
    explicit TPlaceholderEdit(QWidget* Parent = nullptr);

    /// Empty when the box holds exactly the placeholder.
    QString Text() const;

signals:
    /// The focus came from another control. Coming back from a menu or another window does not count.
    void OnEnter();

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    QString FPlaceholder;
    /// The click that brought the focus is still going on. It must not undo what OnEnter selected.
    bool FEnteringByClick = false;
};
