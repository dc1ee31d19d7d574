#include "app/widgets/uHtmlView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr TRowPosition EndOfRow{std::numeric_limits<int>::max(), 0};

} // namespace

THtmlView::THtmlView(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setRange(0, 0);
    viewport()->setMouseTracking(true);
    FDragTimer.setInterval(50ms);
    connect(&FDragTimer, &QTimer::timeout, this, &THtmlView::DragSelection);
}

// ---- Layout ----

void THtmlView::LoadStrings(std::shared_ptr<const THtmlPage> Page)
{
    const std::vector<TShownRow> Before = FShown;
    FPage = std::move(Page);
    if (!FPage->empty())
        TakeFontFrom(*FPage->front());
    SetRowCount(std::max(static_cast<int>(FPage->size()) - 2, 0));
    Select({}, {});
    verticalScrollBar()->setValue(0);
    LayOutShownRows();
    RepaintChangesSince(Before);
}

void THtmlView::TakeFontFrom(const std::string& Header)
{
    QFont Font = font();
    QStringList Families;
    for (const QString& Family :
         QString::fromStdString(Header).section("font-family:", 1).section('}', 0, 0).split(','))
        Families << Family.trimmed().remove('"');
    Font.setFamilies(Families);
    Font.setStyleHint(QFont::Monospace);
    if (Font == FFont)
        return;
    FFont = Font;
    FLineHeight = THtmlRow::LineHeight(Font);
    FCache.clear();
}

/// Pages are taken to grow at the top. For any other change the counts are just worse guesses, until the rows are seen.
void THtmlView::SetRowCount(int Count)
{
    for (; RowCount() < Count; ++FTotalLines)
        FLineCounts.push_front(1);
    for (; RowCount() > Count; FLineCounts.pop_front())
        FTotalLines -= FLineCounts.front();
}

std::shared_ptr<THtmlRow> THtmlView::LayoutOf(int Row)
{
    const THtmlLine& Line = LineOf(Row);
    if (const TCachedRow* Cached = FCache.object(Line.get()))
        return Cached->Layout;
    auto Layout = std::make_shared<THtmlRow>(*Line, FFont);
    FCache.insert(Line.get(), new TCachedRow{Line, Layout});
    return Layout;
}

void THtmlView::LayOutShownRows()
{
    int Row = 0;
    int LinesAbove = verticalScrollBar()->value();
    for (; Row + 1 < RowCount() && FLineCounts[Row] <= LinesAbove; ++Row)
        LinesAbove -= FLineCounts[Row];

    FShown.clear();
    const QSize View = viewport()->size();
    for (int Top = -LinesAbove * FLineHeight; Row < RowCount() && Top < View.height(); ++Row) {
        const std::shared_ptr<THtmlRow> Layout = LayoutOf(Row);
        if (Layout->NarrowWidth() > FNarrowWidth) {
            FNarrowWidth = Layout->NarrowWidth();
            viewport()->update();
            LayOutShownRows();
            return;
        }
        Layout->Arrange(View.width(), FNarrowWidth);
        FTotalLines += Layout->LineCount() - std::exchange(FLineCounts[Row], Layout->LineCount());
        FShown.push_back({Layout, Row, QRect(0, Top, View.width(), Layout->LineCount() * FLineHeight)});
        Top += FShown.back().Area.height();
    }

    const int LinesInView = std::max(View.height() / FLineHeight, 1);
    verticalScrollBar()->setPageStep(LinesInView);
    verticalScrollBar()->setRange(0, std::max(FTotalLines - LinesInView, 0));
}

/// Where new rows have only pushed the old ones down, moves their pixels in place of painting them again.
void THtmlView::RepaintChangesSince(const std::vector<TShownRow>& Before)
{
    if (!Before.empty() && Before.size() <= static_cast<std::size_t>(RowCount())) {
        const auto Same = [](const TShownRow& Left, const TShownRow& Right) { return Left.Layout == Right.Layout; };
        const auto First = std::ranges::find(FShown, Before.front().Layout, &TShownRow::Layout);
        if (First != FShown.end() && FShown.end() - First <= std::ssize(Before) &&
            std::equal(First, FShown.end(), Before.begin(), Same)) {
            viewport()->scroll(0, First->Area.top() - Before.front().Area.top());
            return;
        }
    }
    viewport()->update();
}

void THtmlView::resizeEvent(QResizeEvent* /*Event*/)
{
    LayOutShownRows();
}

void THtmlView::scrollContentsBy(int /*DeltaX*/, int /*DeltaY*/)
{
    LayOutShownRows();
    viewport()->update();
}

void THtmlView::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(viewport());
    for (const auto& [Layout, Row, Area] : FShown) {
        if (!Area.intersects(Event->rect()))
            continue;
        const auto [From, To] = SelectionIn(Row);
        Painter.setTransform(QTransform::fromTranslate(0, Area.top()));
        Layout->Paint(Painter, Event->rect().translated(0, -Area.top()), std::max(-Area.top(), 0) / FLineHeight, From,
                      To, palette());
    }
}

// ---- Pointing and selecting ----

/// The nearest row, if there is none at Y.
const THtmlView::TShownRow* THtmlView::ShownRowAt(int Y) const
{
    for (const TShownRow& Shown : FShown)
        if (Y <= Shown.Area.bottom() || &Shown == &FShown.back())
            return &Shown;
    return nullptr;
}

THtmlView::TPosition THtmlView::PositionAt(QPoint Point) const
{
    const TShownRow* Shown = ShownRowAt(Point.y());
    if (!Shown)
        return {};
    if (Point.y() > Shown->Area.bottom())
        return {Shown->Row, EndOfRow};
    if (Point.y() < Shown->Area.top())
        return {Shown->Row, {}};
    return {Shown->Row, Shown->Layout->PositionAt(Point - Shown->Area.topLeft())};
}

QString THtmlView::LinkAt(QPoint Point) const
{
    const TShownRow* Shown = ShownRowAt(Point.y());
    return Shown && Shown->Area.contains(Point) ? Shown->Layout->LinkAt(Point.x()) : QString();
}

std::pair<TRowPosition, TRowPosition> THtmlView::SelectionIn(int Row) const
{
    const TPosition Start{Row, {}};
    const TPosition End{Row, EndOfRow};
    return {std::clamp(std::min(FAnchor, FCursor), Start, End).InRow,
            std::clamp(std::max(FAnchor, FCursor), Start, End).InRow};
}

QString THtmlView::SelectedText() const
{
    if (FAnchor == FCursor)
        return {};
    QStringList Rows;
    for (int Row = std::min(FAnchor, FCursor).Row; Row <= std::max(FAnchor, FCursor).Row; ++Row) {
        const auto [From, To] = SelectionIn(Row);
        Rows << THtmlRow(*LineOf(Row), FFont).PlainText(From, To);
    }
    return Rows.join('\n');
}

void THtmlView::Select(TPosition Anchor, TPosition Cursor)
{
    if (FAnchor != FCursor || Anchor != Cursor)
        viewport()->update();
    FAnchor = Anchor;
    FCursor = Cursor;
}

void THtmlView::DragSelection()
{
    if (!FDragPoint)
        return;
    const int Beyond = FDragPoint->y() - std::clamp(FDragPoint->y(), 0, viewport()->height());
    if (Beyond != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + Beyond / FLineHeight + (Beyond > 0 ? 1 : -1));
    Select(FAnchor, PositionAt(*FDragPoint));
}

void THtmlView::keyPressEvent(QKeyEvent* Event)
{
    QScrollBar& Bar = *verticalScrollBar();
    if (Event->matches(QKeySequence::Copy) && FAnchor != FCursor) {
        QGuiApplication::clipboard()->setText(SelectedText());
    } else if (Event->matches(QKeySequence::SelectAll) && RowCount() > 0) {
        Select({}, {RowCount() - 1, EndOfRow});
    } else if (Event->key() == Qt::Key_Home) {
        Bar.setValue(0);
    } else if (Event->key() == Qt::Key_End) {
        while (Bar.value() < Bar.maximum()) // the last rows may turn out taller than was thought
            Bar.setValue(Bar.maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(Event);
    }
}

void THtmlView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const TPosition Position = PositionAt(Event->pos());
    Select(Event->modifiers() & Qt::ShiftModifier ? FAnchor : Position, Position);
    FPressedLink = LinkAt(Event->pos());
    FDragPoint = Event->pos();
    FDragTimer.start();
}

void THtmlView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const TShownRow* Shown = ShownRowAt(Event->pos().y());
    if (!Shown || !Shown->Area.contains(Event->pos()) || !LinkAt(Event->pos()).isEmpty()) {
        mousePressEvent(Event);
        return;
    }
    const auto [Start, End] = Shown->Layout->WordAt(PositionAt(Event->pos()).InRow);
    Select({Shown->Row, Start}, {Shown->Row, End});
}

void THtmlView::mouseMoveEvent(QMouseEvent* Event)
{
    viewport()->setCursor(LinkAt(Event->pos()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    if (!FDragPoint)
        return;
    FDragPoint = Event->pos();
    Select(FAnchor, PositionAt(Event->pos()));
}

void THtmlView::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    FDragPoint.reset();
    FDragTimer.stop();
    if (const QString Link = std::exchange(FPressedLink, {}); !Link.isEmpty() && Link == LinkAt(Event->pos())) {
        Select({}, {});
        emit OnHotSpotClick(Link);
    }
}
