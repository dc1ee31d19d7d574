#pragma once

#include "app/widgets/uPixelBuffer.h"

#include <QWidget>

/// A drawing area that is painted into a buffer first.
class TBufferedPaintBox : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    TPixelBuffer& Buffer() { return FBuffer; }

signals:
    /// The buffer has the size of the box, and wants the whole picture.
    void OnPaintBuffer();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TPixelBuffer FBuffer;
};
