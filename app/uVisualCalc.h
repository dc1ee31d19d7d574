#pragma once

#include "app/widgets/uPlaceholderEdit.h"
#include "ui_VisualCalc.h"

/// The on-screen keypad, which types into an edit box.
class TfrmVCalc : public QWidget, public Ui::VisualCalc
{
    Q_OBJECT

public:
    explicit TfrmVCalc(QWidget* Owner = nullptr);

    /// Must be called before a key can be clicked.
    void SetEdit(TPlaceholderEdit* Target) { Edit = Target; }
    /// Whether Tab stops at the keys. They look the same, and can be clicked, either way.
    void SetTabStop(bool Value);

signals:
    void OnCalculate();

private:
    void CalcButtonClick(const TBitBtn& Sender);

    TPlaceholderEdit* Edit = nullptr;
};
