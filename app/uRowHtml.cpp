#include "app/uRowHtml.h"

#include "app/uColorSettings.h"
#include "common/uFormat.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 5> BracketColors{"#C08000", "#4D6982", "#AB74CD", "#8F3D40", "#A8B617"};
constexpr std::string_view AssignmentColor = "#6600FF";

std::string Plain(std::string_view Color, std::string_view Html)
{
    return Format(R"(<font color="%s">%s</font>)", {Color, Html});
}

std::string Bold(std::string_view Color, std::string_view Html)
{
    return Format(R"(<font color="%s"><b>%s</b></font>)", {Color, Html});
}

/// The depth is negative after a ")" without its "(".
std::string_view ColorAtDepth(std::ptrdiff_t Depth)
{
    constexpr auto Count = std::ssize(BracketColors);
    return BracketColors[(Depth % Count + Count) % Count];
}

std::string Take(TTokenQueue& Tokens)
{
    std::string Token = std::move(Tokens.front());
    Tokens.pop_front();
    return Token;
}

std::string_view Shown(std::string_view Token)
{
    if (Token == "*")
        return "&#215;";
    return Token == "/" ? "&#247;" : Token;
}

/// Finds how many tokens at the front of a queue are the exponent. After a failed line they may end anywhere.
class TExponentScan
{
public:
    explicit TExponentScan(const TTokenQueue& Tokens) : FTokens(Tokens) {}

    std::size_t Length()
    {
        Skip("-");
        if (!At("(") && FNext < FTokens.size())
            ++FNext; // a number or a name
        if (Skip("(")) {
            do
                SkipExpression();
            while (Skip(","));
            Skip(")");
            if (FNext < FTokens.size() && FTokens[FNext].starts_with("0b"))
                ++FNext; // the value of 0b(...) follows its parentheses
        }
        if (Skip("="))
            SkipExpression();
        return FNext;
    }

private:
    bool At(std::string_view Token) const { return FNext < FTokens.size() && FTokens[FNext] == Token; }

    bool Skip(std::string_view Token)
    {
        const bool Found = At(Token);
        FNext += Found;
        return Found;
    }

    void SkipExpression()
    {
        for (int Depth = 0; FNext < FTokens.size() && (Depth > 0 || (!At(")") && !At(","))); ++FNext)
            Depth += int(At("(")) - int(At(")"));
    }

    const TTokenQueue& FTokens;
    std::size_t FNext = 0;
};

std::string TakeExponent(TTokenQueue& Tokens)
{
    std::string Html;
    for (std::size_t Count = TExponentScan(Tokens).Length(); Count > 0; --Count)
        Html += Shown(Take(Tokens));
    return Format("<sup>%s</sup>", {Html});
}

} // namespace

std::string ColorizeTokens(TTokenQueue& Tokens)
{
    if (Tokens.empty())
        return {};

    const std::string OfOperators = GetColorHTML(ciOperator);
    const std::string OfOthers = GetColorHTML(ciBracket);
    std::string Html;
    std::ptrdiff_t Depth = 0;
    while (!Tokens.empty()) {
        const std::string Token = Take(Tokens);
        if (Token == "+" || Token == "-" || Token == "*" || Token == "/")
            Html += Plain(OfOperators, Shown(Token));
        else if (Token == "^")
            Html += Plain(OfOperators, TakeExponent(Tokens));
        else if (Token == "(")
            Html += Bold(ColorAtDepth(Depth++), Token);
        else if (Token == ")")
            Html += Bold(ColorAtDepth(--Depth), Token);
        else if (Token == "=")
            Html += Bold(AssignmentColor, Token);
        else
            Html += Plain(OfOthers, Token);
    }
    return Html;
}

std::string RowHtml(std::size_t Number, std::string_view ColorExpr, std::string_view ResultText)
{
    return Format(R"(<tr><td width="5px" bgcolor="%s"><a href="%s%d">%2:d</a></td><td>%s</td>)"
                  R"(<td><div align="right"><font color="%s">%s</font></div></td></tr>)",
                  {GetColorHTML(ciGutter), RowLinkPrefix, Number, ColorExpr, GetColorHTML(ciResult), ResultText});
}
