#pragma once

#include "ui_Help.h"

#include <filesystem>

/// The help window. It reads its document once; if that fails, it says so and stays empty.
class TfrmHelp : public QDialog, public Ui::Help
{
    Q_OBJECT

public:
    TfrmHelp(const std::filesystem::path& ProgramFolder, QWidget* Owner);

private:
    void FormCreate(const std::filesystem::path& ProgramFolder);
    void Button1Click();
};
