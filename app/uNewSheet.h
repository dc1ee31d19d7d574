#pragma once

#include "ui_NewSheet.h"

/// Lists the kinds of sheet, each with a description. It creates nothing.
class TfrmNewSheet : public QDialog, public Ui::NewSheet
{
    Q_OBJECT

public:
    explicit TfrmNewSheet(QWidget* Owner = nullptr);

private:
    void LVSelectItem(int Item, bool Selected);
};
