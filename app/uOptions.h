#pragma once

#include "app/widgets/uDialogFrame.h"
#include "ui_Options.h"

/// The options dialog. Its opener fills and reads the colour boxes.
class TfrmOptions : public QDialog, public Ui::Options
{
    Q_OBJECT

public:
    explicit TfrmOptions(QWidget* Owner = nullptr) : QDialog(Owner, DialogFrame) { setupUi(this); }
};
