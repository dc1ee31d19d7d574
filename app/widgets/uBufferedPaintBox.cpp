#include "app/widgets/uBufferedPaintBox.h"

#include <QPainter>

void TBufferedPaintBox::paintEvent(QPaintEvent* /*Event*/)
{
    FBuffer.Resize(size(), devicePixelRatio());
    emit OnPaintBuffer();
    QPainter(this).drawImage(0, 0, FBuffer.Image());
}
