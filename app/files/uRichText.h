#pragma once

#include <QTextDocument>

#include <string_view>

/// Replaces the document's content by an RTF text: its paragraphs with their alignment, indents and spacing, and its
/// characters with their font, size, colour, bold, italic and underline. Pictures, styles and the like are skipped.
/// It never fails, and takes what is not RTF at all as plain text.
void ReadRichText(std::string_view Text, QTextDocument& Document);
