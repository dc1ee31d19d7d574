#include "app/widgets/uHtmlCell.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor Navy(0, 0, 128);

/// The contrast ratio of the web's accessibility guidelines, from 1 to 21.
double Contrast(const QColor& First, const QColor& Second)
{
    const auto Luminance = [](const QColor& Color) {
        const auto Linear = [](double Part) { return std::pow(Part, 2.2); };
        return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF()) + 0.05;
    };
    const double Ratio = Luminance(First) / Luminance(Second);
    return std::max(Ratio, 1 / Ratio);
}

QColor LinkColorOn(const QColor& Background)
{
    const bool NavyIsReadable = !Background.isValid() || Contrast(Navy, Background) >= Contrast(Qt::white, Background);
    return NavyIsReadable ? Navy : Qt::white;
}

bool IsRaised(const QTextCharFormat& Format)
{
    return Format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
}

void AddText(THtmlCell& Cell, QStringView Text, const QTextCharFormat& Format)
{
    const auto Start = static_cast<int>(Cell.Text.size());
    const auto Length = static_cast<int>(Text.size());
    Cell.Text += Text;
    Cell.Breaks.push_back(Start);
    if (!Cell.Formats.isEmpty() && Cell.Formats.back().format == Format)
        Cell.Formats.back().length += Length;
    else
        Cell.Formats.append({Start, Length, Format});
}

/// Applies the start tag at which the reader stands to the cell, and to the format of the text inside the element.
void OpenElement(const QXmlStreamReader& Reader, THtmlCell& Cell, QTextCharFormat& Format)
{
    const QStringView Name = Reader.name();
    const QXmlStreamAttributes Attributes = Reader.attributes();
    if (Name == u"td") {
        Cell.Narrow = Attributes.hasAttribute("width");
        Cell.Background = QColor::fromString(Attributes.value("bgcolor"));
    } else if (Name == u"div") {
        Cell.AlignRight = Attributes.value("align") == u"right";
    } else if (Name == u"font") {
        Format.setForeground(QColor::fromString(Attributes.value("color")));
    } else if (Name == u"a") {
        Cell.Link = Attributes.value("href").toString();
        Format.setForeground(LinkColorOn(Cell.Background));
        Format.setFontUnderline(true);
    } else if (Name == u"b") {
        Format.setFontWeight(QFont::Bold);
    } else if (Name == u"sup") {
        // Side by side, a raised 3 and a raised 2 would read as 32.
        if (!Cell.Formats.isEmpty() && IsRaised(Cell.Formats.back().format))
            AddText(Cell, u" ", {});
        Format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    }
}

} // namespace

QString THtmlCell::PlainText(int From, int To) const
{
    QString Result;
    for (const QTextLayout::FormatRange& Range : Formats) {
        const int Start = std::max(From, Range.start);
        const int End = std::min(To, Range.start + Range.length);
        if (Start >= End)
            continue;
        if (IsRaised(Range.format) && Start > From)
            Result += '^';
        Result += QStringView(Text).sliced(Start, End - Start);
    }
    return Result;
}

std::vector<THtmlCell> ReadHtmlRow(std::string_view Html)
{
    std::vector<THtmlCell> Cells;
    std::vector<QTextCharFormat> OpenElements(1);
    QXmlStreamReader Reader(QString::fromUtf8(Html));
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            if (Reader.name() == u"td")
                Cells.emplace_back();
            OpenElements.push_back(OpenElements.back());
            if (!Cells.empty())
                OpenElement(Reader, Cells.back(), OpenElements.back());
        } else if (Reader.isEndElement()) {
            OpenElements.pop_back();
        } else if (Reader.isCharacters() && !Cells.empty()) {
            AddText(Cells.back(), Reader.text(), OpenElements.back());
        }
    }
    return Cells;
}
