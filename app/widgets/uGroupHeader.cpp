#include "app/widgets/uGroupHeader.h"

#include <QPainter>

void TGroupHeader::paintEvent(QPaintEvent* Event)
{
    QLabel::paintEvent(Event);
    const int LineStart = fontMetrics().horizontalAdvance(text() + "  ");
    QPainter(this).fillRect(LineStart, height() / 2, width() - LineStart, 1, palette().mid());
}
