#include "app/uAbout.h"

#include "app/uHandlers.h"
#include "app/widgets/uDialogFrame.h"

TfrmAbout::TfrmAbout(QWidget* Owner) : QDialog(Owner, DialogFrame)
{
    setupUi(this);
    Bind(Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
}

void TfrmAbout::showEvent(QShowEvent* Event)
{
    // Only now is it known on which screen, and so at which resolution, the picture is wanted.
    Image1->setPixmap(windowIcon().pixmap(Image1->size(), devicePixelRatio()));
    QDialog::showEvent(Event);
}

void TfrmAbout::Button1Click()
{
    accept();
}
