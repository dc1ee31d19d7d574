#pragma once

#include "ui_About.h"

class TfrmAbout : public QDialog, public Ui::About
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* Owner = nullptr);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Button1Click();
};
