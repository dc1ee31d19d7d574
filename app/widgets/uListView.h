#pragma once

#include <QListWidget>

/// A list of at most one selected item, which a click on its empty part unselects.
class TListView : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    /// When the selection moves, the old item is reported first.
    void OnSelectItem(int Item, bool Selected);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void selectionChanged(const QItemSelection& Selected, const QItemSelection& Unselected) override;
};
