#include "app/uRowHtml.h"
#include "tests/app/uWindowFixture.h"

#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

class HtmlView : public testing::Test
{
protected:
    HtmlView()
    {
        *Page = {std::make_shared<std::string>(PageHeader), std::make_shared<std::string>(PageFooter)};
        View.resize(400, 200);
        View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
    }

    void AddRow(const std::string& Expression, const char* Gutter = "#000000")
    {
        Page->insert(Page->begin() + 1,
                     std::make_shared<std::string>(
                         Format(R"(<tr><td width="5px" bgcolor="%s"><a href="to:%d">%1:d</a></td><td>%s</td>)"
                                R"(<td><div align="right"><font color="#FF0000">42</font></div></td></tr>)",
                                {Gutter, Page->size() - 1, Expression})));
    }

    QString LinkAt(int Y)
    {
        const QSignalSpy Clicks(&View, &THtmlView::OnHotSpotClick);
        QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, {5, Y});
        return Clicks.isEmpty() ? QString() : Clicks[0][0].toString();
    }

    /// The smallest rectangle around the pixels in sight that are close to the colour, within the area.
    QRect Extent(const QColor& Color, const QRect& Area = {0, 0, 400, 200})
    {
        const QImage Picture = View.viewport()->grab().toImage();
        QRect Found;
        for (int Y = 0; Y < Picture.height(); ++Y) {
            for (int X = 0; X < Picture.width(); ++X) {
                const QColor Pixel = Picture.pixelColor(X, Y);
                const int Distance = std::abs(Pixel.red() - Color.red()) + std::abs(Pixel.green() - Color.green()) +
                                     std::abs(Pixel.blue() - Color.blue());
                if (Distance < 60 && Area.contains(X, Y))
                    Found |= QRect(X, Y, 1, 1);
            }
        }
        return Found;
    }

    std::shared_ptr<THtmlPage> Page = std::make_shared<THtmlPage>();
    THtmlView View;
};

TEST_F(HtmlView, HasANarrowGutterWhoseNumbersCanBeRead)
{
    for (const auto& [Gutter, Link] : TCases{{"#000080", "white"}, {"#00FF00", "navy"}}) {
        Page->erase(Page->begin() + 1, Page->end() - 1);
        AddRow("", Gutter.c_str());
        View.LoadStrings(Page);
        const QRect Cell = Extent(Gutter.c_str());
        EXPECT_EQ(Cell.topLeft(), QPoint(0, 0));
        EXPECT_LT(Cell.width(), 25);
        EXPECT_TRUE(Extent(Link.c_str(), Cell).isValid()) << Gutter;
    }
}

TEST_F(HtmlView, IsMonospaced)
{
    AddRow(R"(<font color="#00FF00">iiiiiiiiii</font><font color="#0000FF">H</font>)");
    AddRow(R"(<font color="#00FF00">WWWWWWWWWW</font><font color="#FF00FF">H</font>)");
    View.LoadStrings(Page);
    ASSERT_TRUE(Extent(Qt::blue).isValid());
    EXPECT_NEAR(Extent(Qt::blue).left(), Extent(Qt::magenta).left(), 1);
}

TEST_F(HtmlView, WrapsALongRowAndKeepsItsResultInSight)
{
    AddRow(Repeat("<b>123</b>+", 500));
    View.LoadStrings(Page);
    QCoreApplication::processEvents();
    for (const Qt::Key Key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End}) {
        QTest::keyClick(&View, Key);
        EXPECT_GT(Extent(Qt::red).left(), 340);
        EXPECT_LT(Extent(Qt::black).right(), Extent(Qt::red).left());
    }
    EXPECT_GT(View.verticalScrollBar()->value(), 20);
}

TEST_F(HtmlView, ReachesEveryRowOfALongPage)
{
    for (int Row = 0; Row < 5000; ++Row)
        AddRow(Repeat("x", Row % 7 == 0 ? 150 : 1));
    View.LoadStrings(Page);
    QCoreApplication::processEvents();
    EXPECT_EQ(LinkAt(5), "to:5000");

    QTest::keyClick(&View, Qt::Key_End);
    EXPECT_EQ(LinkAt(170), "to:1");
    // Going up a line at a time through rows not yet seen, none is skipped.
    for (int Step = 0, Top = LinkAt(5).mid(3).toInt(); Step < 100; ++Step) {
        QTest::keyClick(&View, Qt::Key_Up);
        const int Before = std::exchange(Top, LinkAt(5).mid(3).toInt());
        ASSERT_THAT(Top - Before, testing::AnyOf(0, 1));
    }

    AddRow("new");
    View.LoadStrings(Page);
    EXPECT_EQ(LinkAt(5), "to:5001");
}

TEST_F(HtmlView, LooksTheSameRowByRowAsWhenPaintedAfresh)
{
    for (int Row = 0; Row < 14; ++Row) {
        if (Row % 4 == 2)
            QTest::keyClick(&View, Qt::Key_Down);
        if (Row % 4 == 3)
            QTest::keyClick(&View, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        AddRow(Repeat("x", Row * 7));
        View.LoadStrings(Page);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage OnScreen = View.screen()->grabWindow(View.winId()).toImage().copy(View.viewport()->geometry());
        EXPECT_EQ(OnScreen, View.viewport()->grab().toImage().convertToFormat(OnScreen.format())) << Row;
    }
}

TEST_F(HtmlView, CopiesWhatIsSelected)
{
    AddRow("<b>first</b>+");
    AddRow("2<sup>3</sup><sup>2</sup>");
    View.LoadStrings(Page);
    QTest::mousePress(View.viewport(), Qt::LeftButton, {}, {19, 5});
    QTest::mouseMove(View.viewport(), {200, 25});
    QTest::mouseRelease(View.viewport(), Qt::LeftButton, {}, {200, 25});
    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2^3 ^2\t42\n1\tfirst+");

    QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, {35, 25});
    EXPECT_EQ(View.SelectedText(), "first");
}
