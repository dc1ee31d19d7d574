#pragma once

#include "app/widgets/uHtmlCell.h"

#include <QFontMetrics>
#include <QPalette>

#include <compare>
#include <deque>

/// A place between two characters of a row.
struct TRowPosition
{
    int Cell = 0;
    int Offset = 0;

    auto operator<=>(const TRowPosition&) const = default;
};

/// A table row, laid out on lines of one height. Narrow and right-aligned cells take the width of their text, and the
/// other cells wrap in what is left, so a row needs to know next to nothing of the others. Points are relative to the
/// row's top left corner.
class THtmlRow
{
public:
    THtmlRow(std::string_view Html, const QFont& Font);

    static int LineHeight(const QFont& Font);

    /// The width that its narrow cells need.
    int NarrowWidth() const;
    /// Breaks the cells into lines, unless that was done for these widths already.
    void Arrange(int RowWidth, int NarrowColumnWidth);
    int LineCount() const;

    /// Paints what lies in Exposed. The first HiddenLines are scrolled out of sight, and short cells move down past
    /// them to stay beside a tall one.
    void Paint(QPainter& Painter, const QRect& Exposed, int HiddenLines, TRowPosition SelectionStart,
               TRowPosition SelectionEnd, const QPalette& Palette) const;

    TRowPosition PositionAt(QPoint Point) const;
    /// The target of the link whose cell lies at X, or the empty text.
    QString LinkAt(int X) const;
    std::pair<TRowPosition, TRowPosition> WordAt(TRowPosition Position) const;
    /// The text between two positions, with a tab between cells.
    QString PlainText(TRowPosition From, TRowPosition To) const;

private:
    struct TBox
    {
        THtmlCell Cell;
        QTextLayout Layout;
        int Left = 0;
        int Width = 0;
    };

    int NaturalWidth(const TBox& Box) const;
    void BreakIntoLines(TBox& Box) const;
    int CellAt(int X) const;
    std::pair<int, int> OffsetsIn(int Cell, TRowPosition From, TRowPosition To) const;

    std::deque<TBox> FBoxes; // a QTextLayout cannot be moved
    QFontMetrics FMetrics;
    int FLineHeight;
    std::pair<int, int> FArrangedFor{-1, -1};
};
