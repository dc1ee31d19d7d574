#include "app/uGraphFrame.h"

#include "app/uHandlers.h"
#include "common/uFormat.h"

#include <QScopeGuard>

namespace {

constexpr QRgb BackgroundColor = 0xFFFFFFFF;
constexpr QRgb AxisColor = 0x00000000;
constexpr QRgb CaptionColor = 0xFFFF0000;
constexpr int CaptionAntialiasing = 100;

} // namespace

TGraphFrame::TGraphFrame(QWidget* Owner) : QWidget(Owner)
{
    setupUi(this);
    Bind(PB, &TBufferedPaintBox::OnPaintBuffer, this, &TGraphFrame::PBPaintBuffer);
    Bind(edtXScale, &QSpinBox::valueChanged, this, &TGraphFrame::edtXScaleChange);
    Bind(edtYScale, &QSpinBox::valueChanged, this, &TGraphFrame::edtYScaleChange);
}

void TGraphFrame::AddExpression(std::string Expr)
{
    Expressions.push_back(std::move(Expr));
    PB->update();
}

void TGraphFrame::PBPaintBuffer()
{
    TPixelBuffer& Buffer = PB->Buffer();
    Buffer.Lock();
    const QScopeGuard Unlock([&] { Buffer.Unlock(); });
    Buffer.Clear(BackgroundColor);
    DrawExpressions();
    DrawAxes();
    const std::string Caption = Format("(%d, %d)", {PB->width(), PB->height()});
    Buffer.RenderText({10, 10}, QString::fromStdString(Caption), CaptionAntialiasing, CaptionColor);
}

void TGraphFrame::DrawExpressions()
{
    for (const std::string& Expr : Expressions)
        PlotExpression(Expr);
}

void TGraphFrame::DrawAxes()
{
    const int OddColumn = (PB->width() / 2) | 1;
    const int EvenRow = (PB->height() / 2) & ~1;
    PB->Buffer().LineS({OddColumn, 0}, {OddColumn, PB->height()}, AxisColor);
    PB->Buffer().LineS({0, EvenRow}, {PB->width(), EvenRow}, AxisColor);
}

void TGraphFrame::edtXScaleChange(int Value)
{
    XScale = Value;
    PB->update();
}

void TGraphFrame::edtYScaleChange(int Value)
{
    YScale = Value;
    PB->update();
}

void TGraphFrame::FrameResize()
{
    PB->setGeometry(0, 0, PB->width() / XScale * XScale, PB->height() / YScale * YScale);
    // The frame's layout has the last word.
    layout()->invalidate();
    layout()->activate();
}
