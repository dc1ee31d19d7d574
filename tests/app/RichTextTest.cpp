#include "app/files/uRichText.h"
#include "tests/support/uCases.h"

#include <QTextBlock>
#include <QTextCursor>

TEST(RichText, ShowsTheTextAndNothingElse)
{
    for (const auto& [Rtf, Text] :
         TCases{{"{\\rtf1 one\r\n two\\par three\\line four\\tab\\{5\\}\\\\\\\nsix}after",
                 "one two\nthree\nfour\t{5}\\\nsix"},
                {R"({\rtf1 caf\'e9 \'80\emdash\rquote s})", "café €—’s"},
                {R"({\rtf1\ansicpg1251{\fonttbl{\f1\fcharset128 J;}}\'e4{\f1\'82\'a0}})", "дあ"},
                {R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset2 B;}{\f2\fcharset1 C;}})"
                 R"(\'e4\f1\'e4\f2\'e4})",
                 "ääд"},
                {R"({\rtf1 a\page b\sect c\column d\nestcell e})", "a\nb\nc\nd\te"},
                {R"({\rtf1\u8364?a{\uc2\u960\'70\'69b}\u-10179?\u-8704?\uc0\u233 c})", "€aπb😀éc"},
                {R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\novel{\b x\par}}{\pict\bin3 }}}ff}a\novel b})",
                 "ab"},
                {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}{\v hidden}})", "link"},
                {R"({\rtf1\fs99999999999\cf-1\f9 cut short\'4)", "cut short\4"},
                {"{\\rtf1" + Repeat("{", 100'000) + "deep\\", "deep"},
                {"not {rich}", "not {rich}"}}) {
        QTextDocument Document;
        ReadRichText(Rtf, Document);
        EXPECT_EQ(Document.toPlainText().toStdString(), Text) << Rtf.substr(0, 100);
    }
}

TEST(RichText, KeepsTheFormats)
{
    QTextDocument Document;
    ReadRichText(R"({\rtf1\deff0{\fonttbl{\f0\fswiss{\*\panose 02}Arial;}{\f1 Courier New;}})"
                 R"({\colortbl;\red1\green2\blue3;}\qc\b{\i\ul\f1\fs28\cf1 A}B\b0 C\par\pard\i\cf1\plain D})",
                 Document);
    const auto FormatOf = [&](const char* Letter) { return Document.find(Letter).charFormat(); };

    const QTextCharFormat A = FormatOf("A");
    EXPECT_TRUE(A.font().bold() && A.fontItalic() && A.fontUnderline());
    EXPECT_EQ(A.font().family(), "Courier New");
    EXPECT_EQ(A.fontPointSize(), 14);
    EXPECT_EQ(A.foreground().color(), QColor(1, 2, 3));
    EXPECT_TRUE(FormatOf("B").font().bold() && !FormatOf("B").fontItalic());
    EXPECT_EQ(FormatOf("B").font().family(), "Arial");
    EXPECT_FALSE(FormatOf("C").font().bold());
    EXPECT_FALSE(FormatOf("D").fontItalic() || FormatOf("D").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(Document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(Document.lastBlock().blockFormat().alignment(), Qt::AlignLeft);
}

TEST(RichText, CutsAHugeFontName)
{
    QTextDocument Document;
    ReadRichText(R"({\rtf1{\fonttbl{\f0 )" + Repeat("long{}", 10'000) + ";}}x}", Document);
    EXPECT_EQ(Document.find("x").charFormat().font().family().toStdString(), Repeat("long", 16));
}
