#include "app/widgets/uHtmlRow.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int PaddingX = 4;
constexpr int PaddingY = 2;

} // namespace

THtmlRow::THtmlRow(std::string_view Html, const QFont& Font) : FMetrics(Font), FLineHeight(LineHeight(Font))
{
    std::vector<THtmlCell> Cells = ReadHtmlRow(Html);
    if (Cells.empty())
        Cells.emplace_back();
    for (THtmlCell& Cell : Cells) {
        QTextOption Options(Cell.AlignRight || Cell.Narrow ? Qt::AlignRight : Qt::AlignLeft);
        Options.setWrapMode(QTextOption::WrapAnywhere);
        Options.setTextDirection(Qt::LeftToRight);

        TBox& Box = FBoxes.emplace_back();
        Box.Cell = std::move(Cell);
        Box.Layout.setText(Box.Cell.Text);
        Box.Layout.setFont(Font);
        Box.Layout.setFormats(Box.Cell.Formats);
        Box.Layout.setTextOption(Options);
        Box.Layout.setCacheEnabled(true);
    }
}

int THtmlRow::LineHeight(const QFont& Font)
{
    return QFontMetrics(Font).height() + 2 * PaddingY;
}

int THtmlRow::NaturalWidth(const TBox& Box) const
{
    return FMetrics.horizontalAdvance(Box.Cell.Text) + 1 + 2 * PaddingX; // the advance may be rounded down
}

int THtmlRow::NarrowWidth() const
{
    int Width = 0;
    for (const TBox& Box : FBoxes)
        if (Box.Cell.Narrow)
            Width = std::max(Width, NaturalWidth(Box));
    return Width;
}

void THtmlRow::Arrange(int RowWidth, int NarrowColumnWidth)
{
    if (std::exchange(FArrangedFor, {RowWidth, NarrowColumnWidth}) == std::pair(RowWidth, NarrowColumnWidth))
        return;

    int FreeWidth = RowWidth;
    int FreeCells = 0;
    for (TBox& Box : FBoxes) {
        if (Box.Cell.Narrow)
            Box.Width = NarrowColumnWidth;
        else if (Box.Cell.AlignRight)
            Box.Width = std::clamp(FreeWidth * 2 / 3, 1, NaturalWidth(Box));
        else
            Box.Width = 0;
        FreeWidth -= Box.Width;
        FreeCells += Box.Width == 0;
    }
    int Left = 0;
    for (TBox& Box : FBoxes) {
        if (Box.Width == 0)
            Box.Width = std::max(FreeWidth, 0) / std::max(FreeCells, 1);
        Box.Left = std::exchange(Left, Left + Box.Width);
        BreakIntoLines(Box);
    }
}

// Qt's own breaking at words takes quadratic time on a long text without blanks. So it breaks anywhere, and a line
// that would end inside an element's text is then cut back to the start of that.
void THtmlRow::BreakIntoLines(TBox& Box) const
{
    const int TextWidth = std::max(Box.Width - 2 * PaddingX, 1);
    Box.Layout.beginLayout();
    for (QTextLine Line = Box.Layout.createLine(); Line.isValid(); Line = Box.Layout.createLine()) {
        Line.setLineWidth(TextWidth);
        if (const int End = Line.textStart() + Line.textLength(); End < Box.Cell.Text.size()) {
            const int Break = *std::prev(std::ranges::upper_bound(Box.Cell.Breaks, End));
            if (Break > Line.textStart() && Break < End)
                Line.setNumColumns(Break - Line.textStart(), TextWidth);
        }
        const int Baseline = Line.lineNumber() * FLineHeight + PaddingY + FMetrics.ascent();
        Line.setPosition(QPointF(Box.Left + PaddingX, Baseline - Line.ascent()));
    }
    Box.Layout.endLayout();
}

int THtmlRow::LineCount() const
{
    int Count = 1;
    for (const TBox& Box : FBoxes)
        Count = std::max(Count, Box.Layout.lineCount());
    return Count;
}

void THtmlRow::Paint(QPainter& Painter, const QRect& Exposed, int HiddenLines, TRowPosition SelectionStart,
                     TRowPosition SelectionEnd, const QPalette& Palette) const
{
    QTextCharFormat Highlight;
    Highlight.setBackground(Palette.highlight());
    Highlight.setForeground(Palette.highlightedText());

    for (int Cell = 0; Cell < std::ssize(FBoxes); ++Cell) {
        const TBox& Box = FBoxes[Cell];
        if (Box.Cell.Background.isValid())
            Painter.fillRect(QRect(Box.Left, 0, Box.Width, LineCount() * FLineHeight) & Exposed, Box.Cell.Background);

        QList<QTextLayout::FormatRange> Selection;
        if (const auto [From, To] = OffsetsIn(Cell, SelectionStart, SelectionEnd); From < To)
            Selection.append({From, To - From, Highlight});
        const int Drop = std::min(HiddenLines, LineCount() - Box.Layout.lineCount()) * FLineHeight;
        Box.Layout.draw(&Painter, QPointF(0, Drop), Selection, Exposed);
    }
}

int THtmlRow::CellAt(int X) const
{
    int Cell = 0;
    while (Cell + 1 < std::ssize(FBoxes) && FBoxes[Cell + 1].Left <= X)
        ++Cell;
    return Cell;
}

TRowPosition THtmlRow::PositionAt(QPoint Point) const
{
    const int Cell = CellAt(Point.x());
    const QTextLayout& Layout = FBoxes[Cell].Layout;
    const QTextLine Line = Layout.lineAt(std::clamp(Point.y() / FLineHeight, 0, Layout.lineCount() - 1));
    return {Cell, Line.xToCursor(Point.x())};
}

QString THtmlRow::LinkAt(int X) const
{
    return FBoxes[CellAt(X)].Cell.Link;
}

std::pair<TRowPosition, TRowPosition> THtmlRow::WordAt(TRowPosition Position) const
{
    const THtmlCell& Cell = FBoxes[Position.Cell].Cell;
    const auto Next = std::ranges::upper_bound(Cell.Breaks, Position.Offset);
    return {{Position.Cell, Next == Cell.Breaks.begin() ? 0 : *std::prev(Next)},
            {Position.Cell, Next == Cell.Breaks.end() ? static_cast<int>(Cell.Text.size()) : *Next}};
}

QString THtmlRow::PlainText(TRowPosition From, TRowPosition To) const
{
    QStringList Texts;
    for (int Cell = From.Cell; Cell <= To.Cell && Cell < std::ssize(FBoxes); ++Cell) {
        const auto [Start, End] = OffsetsIn(Cell, From, To);
        Texts << FBoxes[Cell].Cell.PlainText(Start, End);
    }
    return Texts.join('\t');
}

/// The part of a cell's text that lies between two positions.
std::pair<int, int> THtmlRow::OffsetsIn(int Cell, TRowPosition From, TRowPosition To) const
{
    const TRowPosition Start{Cell, 0};
    const TRowPosition End{Cell, static_cast<int>(FBoxes[Cell].Cell.Text.size())};
    return {std::clamp(From, Start, End).Offset, std::clamp(To, Start, End).Offset};
}
