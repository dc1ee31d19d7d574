#include "app/uNewSheet.h"

#include "app/uHandlers.h"
#include "app/widgets/uDialogFrame.h"

TfrmNewSheet::TfrmNewSheet(QWidget* Owner) : QDialog(Owner, DialogFrame)
{
    setupUi(this);
    Bind(LV, &TListView::OnSelectItem, this, &TfrmNewSheet::LVSelectItem);
}

void TfrmNewSheet::LVSelectItem(int Item, bool Selected)
{
    lblDescription->setText(LV->item(Item)->whatsThis());
    btnOk->setEnabled(Selected);
}
