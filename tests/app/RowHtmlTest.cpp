#include "app/uColorSettings.h"
#include "app/uRowHtml.h"
#include "tests/app/uWindowFixture.h"

#include <QRegularExpression>

namespace {

QString Colorized(const std::string& Line)
{
    TMathParser Engine;
    Engine.Evaluate("x = 1");
    Engine.GetTokens().clear();
    Engine.Evaluate(Line);
    return QString::fromStdString(ColorizeTokens(Engine.GetTokens()));
}

} // namespace

using RowHtmlText = TWindowFixture;

TEST_F(RowHtmlText, MakesUpThePage)
{
    for (int Index = ciOperator; Index <= ciResult; ++Index)
        *ColorSettings[Index].Value = static_cast<TColor>(0xA0 + Index);
    Enter("x=(8/2)%3");

    std::string Page;
    for (const THtmlLine& Line : View().Page())
        Page += *Line + '\n';
    EXPECT_EQ(Page,
              R"(<html><body><head><style type="text/css"> <!-- td, tr { font-family: "Consolas", )"
              R"("Lucida Console", "Courier New" } --> </style></head>)"
              "<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n"
              R"(<tr><td width="5px" bgcolor="#A20000"><a href="copy:1">1</a></td><td>)"
              R"(<font color="#A10000">x</font><font color="#6600FF"><b>=</b></font>)"
              R"(<font color="#C08000"><b>(</b></font><font color="#A10000">8</font>)"
              R"(<font color="#A00000">&#247;</font><font color="#A10000">2</font>)"
              R"(<font color="#C08000"><b>)</b></font><font color="#A10000">%</font><font color="#A10000">3</font>)"
              R"(</td><td><div align="right"><font color="#A30000">1</font></div></td></tr>)"
              "\n</table></body></html>\n");
}

TEST_F(RowHtmlText, RaisesTheWholeExponent)
{
    for (const auto& [Line, Shown] : TCases{{"2^3+1", "2[3]+1"},
                                            {"(2^3)+1", "(2[3])+1"},
                                            {"-2^2", "(-2[2])"},
                                            {"2^3^2", "2[3][2]"},
                                            {"(2^-2)*3", "(2[-2])&#215;3"},
                                            {"27^(1/3)+1", "27[(1&#247;3)]+1"},
                                            {"2^-max(1,(2^x))-1", "2[-max(1,(2^x))]-1"},
                                            {"2^0b(1)+1", "2[(1)0b00000000000000001]+1"},
                                            {"max(2^y=1+2,3)", "max(2[y=1+2],3)"},
                                            {"2^", "2[]"},
                                            {"2^-", "2[-]"},
                                            {"2^((1+", "2[((1+]"}}) {
        const QString Html = Colorized(Line).replace("<sup>", "[").replace("</sup>", "]");
        EXPECT_EQ(QString(Html).remove(QRegularExpression("<[^>]*>")).toStdString(), Shown) << Line;
    }
}

TEST_F(RowHtmlText, ColorsParenthesesByDepth)
{
    const auto ColorsOf = [](const QString& Html) {
        QStringList Colors;
        for (const QRegularExpressionMatch& Match : QRegularExpression("#(\\w+)\"><b>").globalMatch(Html))
            Colors << Match.captured(1);
        return Colors.join(' ');
    };
    EXPECT_EQ(ColorsOf(Colorized("((((((1))")), "C08000 4D6982 AB74CD 8F3D40 A8B617 C08000 C08000 A8B617");
    EXPECT_EQ(ColorsOf(Colorized("(x^2)+(1)")), "C08000 C08000 C08000 C08000");
    TTokenQueue Unbalanced{")", ")", "("};
    EXPECT_EQ(ColorsOf(ColorizeTokens(Unbalanced).c_str()), "A8B617 8F3D40 8F3D40");
}
