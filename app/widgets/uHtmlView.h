#pragma once

#include "app/widgets/uHtmlRow.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>

/// A line of a page never changes, so a view knows it again by its address.
using THtmlLine = std::shared_ptr<const std::string>;

/// A page that is one table: a line that opens it and may name a font-family, a line for each row, and a last line.
using THtmlPage = std::deque<THtmlLine>;

/// Shows a table of any length at the cost of the rows in sight. Only those are laid out, and they stay laid out from
/// one page to the next. It scrolls by lines of text, and counts a row that it has not yet seen as one line.
class THtmlView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit THtmlView(QWidget* Parent = nullptr);

    /// Shows the page from its top. The page is not copied: load it again after changing it.
    void LoadStrings(std::shared_ptr<const THtmlPage> Page);
    const THtmlPage& Page() const { return *FPage; }

    /// Tabs separate the cells, and line feeds the rows.
    QString SelectedText() const;

signals:
    void OnHotSpotClick(const QString& Target);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int DeltaX, int DeltaY) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    struct TPosition
    {
        int Row = 0;
        TRowPosition InRow;

        auto operator<=>(const TPosition&) const = default;
    };

    struct TShownRow
    {
        std::shared_ptr<THtmlRow> Layout;
        int Row;
        QRect Area;
    };

    struct TCachedRow
    {
        THtmlLine Line; // keeps its address from being used again
        std::shared_ptr<THtmlRow> Layout;
    };

    // Layout
    int RowCount() const { return static_cast<int>(FLineCounts.size()); }
    const THtmlLine& LineOf(int Row) const { return (*FPage)[Row + 1]; }
    void TakeFontFrom(const std::string& Header);
    void SetRowCount(int Count);
    std::shared_ptr<THtmlRow> LayoutOf(int Row);
    void LayOutShownRows();
    void RepaintChangesSince(const std::vector<TShownRow>& Before);

    // Pointing and selecting
    const TShownRow* ShownRowAt(int Y) const;
    TPosition PositionAt(QPoint Point) const;
    QString LinkAt(QPoint Point) const;
    std::pair<TRowPosition, TRowPosition> SelectionIn(int Row) const;
    void Select(TPosition Anchor, TPosition Cursor);
    void DragSelection();

    std::shared_ptr<const THtmlPage> FPage = std::make_shared<THtmlPage>();
    QFont FFont;
    int FLineHeight = 1;
    /// The width of the narrow column: the widest that any row has needed.
    int FNarrowWidth = 0;
    /// For each row, its lines when it was last in sight.
    std::deque<int> FLineCounts;
    int FTotalLines = 0;
    QCache<const std::string*, TCachedRow> FCache{256};
    std::vector<TShownRow> FShown;

    TPosition FAnchor;
    TPosition FCursor;
    QString FPressedLink;
    /// Where the pointer is while it drags a selection.
    std::optional<QPoint> FDragPoint;
    /// Keeps scrolling while the pointer drags beyond an edge.
    QTimer FDragTimer;
};
