#include "app/uHelp.h"

#include "app/files/uFiles.h"
#include "app/files/uRichText.h"
#include "app/uHandlers.h"

TfrmHelp::TfrmHelp(const std::filesystem::path& ProgramFolder, QWidget* Owner) : QDialog(Owner)
{
    setupUi(this);
    Bind(Button1, &QPushButton::clicked, this, &TfrmHelp::Button1Click);
    RunHandler([&] { FormCreate(ProgramFolder); });
}

void TfrmHelp::FormCreate(const std::filesystem::path& ProgramFolder)
{
    ReadRichText(ReadWholeFile(ProgramFolder / "Documentation.rtf"), *REdit->document());
    REdit->moveCursor(QTextCursor::Start);
}

void TfrmHelp::Button1Click()
{
    hide();
}
