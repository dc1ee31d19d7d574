#pragma once

#include <QPushButton>

/// A push button with a colour for its caption, and a number by which a shared handler can tell what it is for.
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    using QPushButton::QPushButton;

    QColor FontColor() const { return palette().buttonText().color(); }

    void SetFontColor(const QColor& Color)
    {
        QPalette Colors = palette();
        Colors.setColor(QPalette::ButtonText, Color);
        setPalette(Colors);
    }

    int Tag = 0;
};
