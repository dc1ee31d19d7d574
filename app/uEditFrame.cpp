#include "app/uEditFrame.h"

#include "app/uColorSettings.h"
#include "app/uHandlers.h"
#include "app/uRowHtml.h"
#include "common/uText.h"
#include "logging/uLogClient.h"

TEditFrame::TEditFrame(QWidget* Owner)
    : QWidget(Owner), Parser([this] { ShowParseError(window()); }), FPage(std::make_shared<THtmlPage>())
{
    setupUi(this);
    Bind(HtmlView, &THtmlView::OnHotSpotClick, this, &TEditFrame::HtmlViewHotSpotClick);
    *FPage = {std::make_shared<std::string>(PageHeader), std::make_shared<std::string>(PageFooter)};
}

void TEditFrame::AddExpression(std::string Expr, std::string ResultText)
{
    FUncolored.push_front(Expressions.size());
    Expressions.push_back({nullptr, {}, std::move(Expr), std::move(ResultText)});
}

void TEditFrame::RefreshView()
{
    FPage->insert(FPage->begin() + 1, Expressions.size() + 2 - FPage->size(), nullptr);

    const std::string RowColors = GetColorHTML(ciGutter) + GetColorHTML(ciResult);
    const bool ColorsChanged = std::exchange(FRowColors, RowColors) != RowColors;
    const std::deque<std::size_t> Visited = FUncolored;
    for (const std::size_t Index : Visited)
        if (!Expressions[Index].Row || ColorsChanged) // or else it would come out as it is
            BuildRow(Index);
    std::erase_if(FUncolored, [this](std::size_t Index) { return !Expressions[Index].ColorExpr.empty(); });
    HtmlView->LoadStrings(FPage);

    // Last, so that an error of the log does not cost the user the row.
    for (const std::size_t Index : Visited)
        LogClient->SendInteger("HE^.ColorExpr", static_cast<std::int32_t>(Index));
}

std::string TEditFrame::ColorizeExpression()
{
    return ColorizeTokens(Parser.GetParser().GetTokens());
}

void TEditFrame::BuildRow(std::size_t Index)
{
    THTMLExpression& Entry = Expressions[Index];
    Entry.ColorExpr = ColorizeExpression();
    Entry.Row = std::make_shared<std::string>(RowHtml(Index + 1, Entry.ColorExpr, Entry.ResultText));
    (*FPage)[Expressions.size() - Index] = Entry.Row;
}

void TEditFrame::HtmlViewHotSpotClick(const QString& SRC)
{
    const std::string Target = SRC.toStdString();
    std::string_view Digits = Target;
    if (!SkipPrefix(Digits, RowLinkPrefix))
        return;
    if (const auto Number = TryTextToInteger<std::size_t>(Digits))
        emit OnRecall(QString::fromStdString(Expressions.at(*Number - 1).Expr));
}
