#pragma once

#include <QImage>

#include <mutex>

/// A picture in memory. Positions are in the pixels of the layout, of which a high-resolution screen has several.
/// Colours are 0xAARRGGBB, and replace what is there whatever their alpha.
class TPixelBuffer
{
public:
    /// The content is undefined afterwards.
    void Resize(QSize Size, qreal Scale);
    const QImage& Image() const { return FImage; }

    void Lock() { FLock.lock(); }
    void Unlock() { FLock.unlock(); }

    void Clear(QRgb Color);
    /// A line clipped to the buffer, without its end point.
    void LineS(QPoint From, QPoint To, QRgb Color);
    /// Any antialiasing level above 0 gives the best there is.
    void RenderText(QPoint TopLeft, const QString& Text, int AntialiasLevel, QRgb Color);

private:
    QImage FImage;
    std::recursive_mutex FLock;
};
