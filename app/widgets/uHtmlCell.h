// The cells of a table row, read from HTML.
#pragma once

#include <QTextLayout>

#include <string_view>
#include <vector>

struct THtmlCell
{
    QString Text;
    QList<QTextLayout::FormatRange> Formats;
    /// Where the text of each element starts, in ascending order: the places at which a line is best broken.
    std::vector<int> Breaks;
    /// Invalid if the cell has none of its own.
    QColor Background;
    /// The target of the link in the cell, if there is one.
    QString Link;
    /// The cell has a width attribute.
    bool Narrow = false;
    bool AlignRight = false;

    /// A stretch of the text. As plain text cannot be raised, a superscript gets a "^" before it.
    QString PlainText(int From, int To) const;
};

/// Reads one well-formed <tr> element. It knows <td width bgcolor>, <div align>, <font color>, <a href>, <b> and
/// <sup>; other elements give just their text. A link is navy, or white where navy could not be read.
std::vector<THtmlCell> ReadHtmlRow(std::string_view Html);
