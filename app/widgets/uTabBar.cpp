#include "app/widgets/uTabBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int TabHeight = 19;
constexpr int ButtonSize = 13;
constexpr int ButtonLeft = 3;
constexpr int CaptionLeft = ButtonLeft + ButtonSize + 2;
constexpr int CaptionMargin = 8;
constexpr QColor DividerColor(128, 128, 128);

} // namespace

TTabBar::TTabBar(QWidget* Parent) : QTabBar(Parent)
{
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(TabHeight);
    connect(this, &QTabBar::currentChanged, this, &TTabBar::OnTabSelected);
}

QSize TTabBar::tabSizeHint(int Tab) const
{
    return {CaptionLeft + fontMetrics().horizontalAdvance(tabText(Tab)) + CaptionMargin, TabHeight};
}

QRect TTabBar::CloseButtonRect(int Tab) const
{
    return {tabRect(Tab).left() + ButtonLeft, (TabHeight - ButtonSize) / 2, ButtonSize, ButtonSize};
}

void TTabBar::paintEvent(QPaintEvent* /*Event*/)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), palette().button());
    Painter.fillRect(0, 0, width(), 1, DividerColor);
    for (int Tab = 0; Tab < count(); ++Tab)
        PaintTab(Painter, Tab);
}

void TTabBar::PaintTab(QPainter& Painter, int Tab) const
{
    const QRect Area = tabRect(Tab);
    if (Tab == currentIndex()) {
        // Open at the top, so that it hangs from the page above.
        Painter.fillRect(Area.adjusted(-1, 0, 0, 0), DividerColor);
        Painter.fillRect(Area.adjusted(0, 0, -1, -1), palette().base());
    } else if (Tab + 1 != currentIndex()) {
        Painter.fillRect(Area.right(), 4, 1, TabHeight - 7, DividerColor);
    }

    Painter.setPen(palette().color(isTabEnabled(Tab) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    Painter.drawText(Area.adjusted(CaptionLeft, 0, 0, 0), Qt::AlignVCenter, tabText(Tab));

    const QRectF Button = CloseButtonRect(Tab);
    if (Tab == FArmedTab)
        Painter.fillRect(Button, palette().mid());
    const QRectF Cross = Button.adjusted(4, 4, -4, -4);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(DividerColor.darker(130), 1.3));
    Painter.drawLine(Cross.topLeft(), Cross.bottomRight());
    Painter.drawLine(Cross.topRight(), Cross.bottomLeft());
    Painter.restore();
}

void TTabBar::mousePressEvent(QMouseEvent* Event)
{
    const int Tab = tabAt(Event->pos());
    if (Event->button() != Qt::LeftButton || Tab < 0)
        return;
    const bool OnCloseButton = CloseButtonRect(Tab).contains(Event->pos()); // selecting may scroll the bar
    setCurrentIndex(Tab);
    if (!OnCloseButton)
        return;
    bool AllowClose = true;
    emit OnTabClosing(Tab, AllowClose);
    if (AllowClose)
        FArmedTab = Tab;
    update();
}

void TTabBar::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    if (const auto Tab = std::exchange(FArmedTab, std::nullopt); Tab && CloseButtonRect(*Tab).contains(Event->pos()))
        CloseTab(*Tab);
    update();
}

void TTabBar::CloseTab(int Tab)
{
    if (Tab == currentIndex())
        setCurrentIndex(Tab + 1 < count() ? Tab + 1 : Tab - 1);
    // The selected tab may get another index now, which is no new selection.
    const QSignalBlocker Quiet(this);
    removeTab(Tab);
}
