#pragma once

#include "conversion/uConvParser.h"
#include "ui_EditFrame.h"

#include <deque>
#include <string>

/// One row of the history.
struct THTMLExpression
{
    /// Null until the row is built.
    THtmlLine Row;
    /// While this is empty, the row is built again at each refresh.
    std::string ColorExpr;
    /// As typed.
    std::string Expr;
    std::string ResultText;
};

/// The view of a math sheet: its history, newest row first. It also owns the sheet's evaluator.
class TEditFrame : public QWidget, public Ui::EditFrame
{
    Q_OBJECT

public:
    explicit TEditFrame(QWidget* Owner = nullptr);

    TConvParser& GetParser() { return Parser; }

    /// The row shows at the next refresh.
    void AddExpression(std::string Expr, std::string ResultText);
    /// Colours the newest row from the engine's display tokens, and shows the page.
    void RefreshView();

signals:
    /// The user clicked the number of the row with this expression.
    void OnRecall(const QString& Expr);

private:
    std::string ColorizeExpression();
    void BuildRow(std::size_t Index);
    void HtmlViewHotSpotClick(const QString& SRC);

    TConvParser Parser;
    /// Oldest first.
    std::deque<THTMLExpression> Expressions;
    /// The page is kept and amended, so that a refresh need not visit the rows that are finished.
    std::shared_ptr<THtmlPage> FPage;
    /// The indexes of the entries with an empty ColorExpr, newest first.
    std::deque<std::size_t> FUncolored;
    /// The gutter and result colours at the last refresh.
    std::string FRowColors;
};
