#include "app/widgets/uEdgeSnapper.h"

#include <QEvent>
#include <QScreen>

using namespace std::chrono_literals;

namespace {

constexpr int SnapDistance = 10;

/// How far to move along one axis, given the ways to its two edges.
int Pull(int ToFirstEdge, int ToLastEdge)
{
    for (const int Way : {ToFirstEdge, ToLastEdge})
        if (std::abs(Way) <= SnapDistance)
            return Way;
    return 0;
}

} // namespace

TEdgeSnapper::TEdgeSnapper(QWidget* Window) : QObject(Window), FWindow(Window)
{
    FRestTimer.setSingleShot(true);
    FRestTimer.setInterval(200ms);
    connect(&FRestTimer, &QTimer::timeout, this, &TEdgeSnapper::Snap);
    Window->installEventFilter(this);
}

bool TEdgeSnapper::eventFilter(QObject* /*Watched*/, QEvent* Event)
{
    if (Event->type() == QEvent::Move)
        FRestTimer.start();
    return false;
}

void TEdgeSnapper::Snap()
{
    const QRect Frame = FWindow->frameGeometry();
    const QRect Screen = FWindow->screen()->availableGeometry();
    const QPoint Way(Pull(Screen.left() - Frame.left(), Screen.right() - Frame.right()),
                     Pull(Screen.top() - Frame.top(), Screen.bottom() - Frame.bottom()));
    const bool AskedBefore = std::exchange(FSnappedFrom, Frame.topLeft()) == Frame.topLeft();
    if (!Way.isNull() && !AskedBefore && FWindow->windowState() == Qt::WindowNoState)
        FWindow->move(Frame.topLeft() + Way);
}
