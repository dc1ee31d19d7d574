#include "app/uNewSheet.h"

#include "app/uHandlers.h"

TfrmNewSheet::TfrmNewSheet(QWidget* Owner) : QDialog(Owner)
{
    setupUi(this);
    Bind(LV, &TListView::OnSelectItem, this, &TfrmNewSheet::LVSelectItem);
}

void TfrmNewSheet::LVSelectItem(int Item, bool Selected)
{
    lblDescription->setText(LV->item(Item)->whatsThis());
    btnOk->setEnabled(Selected);
}
