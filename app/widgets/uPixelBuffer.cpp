#include "app/widgets/uPixelBuffer.h"

#include "common/uAssert.h"

#include <QPainter>

void TPixelBuffer::Resize(QSize Size, qreal Scale)
{
    if (FImage.size() != Size * Scale)
        FImage = QImage(Size * Scale, QImage::Format_RGB32);
    FImage.setDevicePixelRatio(Scale);
}

void TPixelBuffer::Clear(QRgb Color)
{
    PILVO_ASSERT(!FImage.isNull(), "The pixel buffer has no size");
    FImage.fill(QColor::fromRgb(Color));
}

void TPixelBuffer::LineS(QPoint From, QPoint To, QRgb Color)
{
    QPainter Painter(&FImage);
    Painter.setClipRegion(QRegion(FImage.rect()) - QRect(To, To));
    Painter.setPen(QColor::fromRgb(Color));
    Painter.drawLine(QLineF(From, To).translated(0.5, 0.5)); // through the middle of its pixels, at any scale
}

void TPixelBuffer::RenderText(QPoint TopLeft, const QString& Text, int AntialiasLevel, QRgb Color)
{
    QPainter Painter(&FImage);
    Painter.setRenderHint(QPainter::TextAntialiasing, AntialiasLevel > 0);
    Painter.setPen(QColor::fromRgb(Color));
    Painter.drawText(TopLeft + QPoint(0, Painter.fontMetrics().ascent()), Text);
}
