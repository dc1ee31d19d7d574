#pragma once

#include "ui_GraphFrame.h"

#include <string>
#include <vector>

/// Shared by all graph sheets; never 0.
inline int XScale = 10;
inline int YScale = 10;

/// The view of a graph sheet. It draws its axes and its size, and keeps its expressions without plotting them.
class TGraphFrame : public QWidget, public Ui::GraphFrame
{
    Q_OBJECT

public:
    explicit TGraphFrame(QWidget* Owner = nullptr);

    void AddExpression(std::string Expr);
    const std::vector<std::string>& GetExpressions() const { return Expressions; }

protected:
    void resizeEvent(QResizeEvent* /*Event*/) override { FrameResize(); }

private:
    void PBPaintBuffer();
    void DrawExpressions();
    void PlotExpression(const std::string& /*Expr*/) {}
    void DrawAxes();
    void edtXScaleChange(int Value);
    void edtYScaleChange(int Value);
    void FrameResize();

    std::vector<std::string> Expressions;
};
