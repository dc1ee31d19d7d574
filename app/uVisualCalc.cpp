#include "app/uVisualCalc.h"

#include <QTextBoundaryFinder>

namespace {

/// The tags of the keys in the layout.
enum TKeyTag { ktCaption, ktClear, ktModulo, ktCalculate, ktBackspace };

QString WithoutLastCharacter(const QString& Text)
{
    QTextBoundaryFinder Characters(QTextBoundaryFinder::Grapheme, Text);
    Characters.toEnd();
    return Text.left(Characters.toPreviousBoundary());
}

} // namespace

TfrmVCalc::TfrmVCalc(QWidget* Owner) : QWidget(Owner)
{
    setupUi(this);
    for (const TBitBtn* Key : findChildren<TBitBtn*>())
        connect(Key, &TBitBtn::clicked, this, [this, Key] { CalcButtonClick(*Key); });
}

void TfrmVCalc::SetTabStop(bool Value)
{
    for (TBitBtn* Key : findChildren<TBitBtn*>())
        Key->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TfrmVCalc::CalcButtonClick(const TBitBtn& Sender)
{
    switch (Sender.Tag) {
    case ktCaption:
        Edit->setText(Edit->Text() + Sender.text());
        break;
    case ktClear:
        Edit->clear();
        break;
    case ktModulo:
        Edit->setText(Edit->Text() + '%');
        break;
    case ktCalculate:
        emit OnCalculate();
        break;
    case ktBackspace:
        Edit->setText(WithoutLastCharacter(Edit->Text()));
        break;
    default:
        break;
    }
}
