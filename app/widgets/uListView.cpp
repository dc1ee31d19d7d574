#include "app/widgets/uListView.h"

#include <QMouseEvent>

void TListView::mousePressEvent(QMouseEvent* Event)
{
    QListWidget::mousePressEvent(Event);
    if (!itemAt(Event->pos()))
        clearSelection();
}

void TListView::selectionChanged(const QItemSelection& Selected, const QItemSelection& Unselected)
{
    QListWidget::selectionChanged(Selected, Unselected);
    for (const QModelIndex& Item : Unselected.indexes())
        emit OnSelectItem(Item.row(), false);
    for (const QModelIndex& Item : Selected.indexes())
        emit OnSelectItem(Item.row(), true);
}
