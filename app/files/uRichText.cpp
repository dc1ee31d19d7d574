#include "app/files/uRichText.h"

#include "app/files/uRtfScanner.h"
#include "common/uFormat.h"

#include <QStringDecoder>
#include <QTextCursor>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

/// Where the text of a group goes.
enum TDestination { dsBody, dsFontTable, dsColorTable, dsNowhere };

// Writers mark a group with "\*" if a reader may not know it, except for those as old as the format.
const std::map<std::string_view, TDestination> Destinations{
    {"fonttbl", dsFontTable}, {"colortbl", dsColorTable}, {"*", dsNowhere},          {"stylesheet", dsNowhere},
    {"info", dsNowhere},      {"pict", dsNowhere},        {"object", dsNowhere},     {"fldinst", dsNowhere},
    {"header", dsNowhere},    {"headerl", dsNowhere},     {"headerr", dsNowhere},    {"headerf", dsNowhere},
    {"footer", dsNowhere},    {"footerl", dsNowhere},     {"footerr", dsNowhere},    {"footerf", dsNowhere},
    {"footnote", dsNowhere},  {"listtable", dsNowhere},   {"revtbl", dsNowhere},     {"listoverridetable", dsNowhere},
    {"xe", dsNowhere},        {"tc", dsNowhere},          {"nonshppict", dsNowhere},
};

const std::map<std::string_view, char16_t> SpecialCharacters{
    {"tab", u'\t'},        {"cell", u'\t'},       {"nestcell", u'\t'},      {"line", u'\u2028'},
    {"~", u'\u00A0'},      {"-", u'\u00AD'},      {"_", u'\u2011'},         {"bullet", u'\u2022'},
    {"endash", u'\u2013'}, {"emdash", u'\u2014'}, {"enspace", u'\u2002'},   {"emspace", u'\u2003'},
    {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
};

// The window has no pages, sections or columns, so their ends only end the paragraph.
const std::set<std::string_view> ParagraphEnds{"par", "row", "page", "sect", "column"};

const std::map<std::string_view, Qt::Alignment> Alignments{
    {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};

const std::map<std::string_view, QTextFormat::Property> ParagraphLengths{{"li", QTextFormat::BlockLeftMargin},
                                                                         {"ri", QTextFormat::BlockRightMargin},
                                                                         {"fi", QTextFormat::TextIndent},
                                                                         {"sb", QTextFormat::BlockTopMargin},
                                                                         {"sa", QTextFormat::BlockBottomMargin}};

const std::map<int, int> CodePageOfCharset{{0, 1252},   {2, 1252},   {128, 932},  {129, 949},  {134, 936},
                                           {136, 950},  {161, 1253}, {162, 1254}, {177, 1255}, {178, 1256},
                                           {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}};

// This one stands for the document's code page.
constexpr int DefaultCharset = 1;
// Every character format keeps its own copy of the name.
constexpr qsizetype MaxFontName = 64;
constexpr qreal TwipsPerPixel = 15;
constexpr int MaxTwips = 31680; // 22 inches
constexpr int MaxHalfPoints = 400;

template <typename TKey, typename TValue>
std::optional<TValue> Lookup(const std::map<TKey, TValue>& Table, const TKey& Key)
{
    const auto Found = Table.find(Key);
    return Found == Table.end() ? std::nullopt : std::optional(Found->second);
}

class TRichTextReader
{
public:
    explicit TRichTextReader(QTextDocument& Document) : FCursor(&Document) {}

    void Read(std::string_view Text)
    {
        FCursor.beginEditBlock();
        TRtfScanner Scanner(Text);
        for (auto Token = Scanner.Next(); Token && Handle(*Token); Token = Scanner.Next()) {
        }
        FlushBytes();
        FCursor.endEditBlock();
    }

private:
    /// What holds until the group ends.
    struct TGroup
    {
        TDestination Destination = dsBody;
        QTextCharFormat Characters;
        QTextBlockFormat Paragraph;
        std::optional<int> Font;
        bool Hidden = false;
        /// How many characters follow a Unicode escape, for readers that do not know it.
        int FallbackLength = 1;
    };

    TGroup& Group() { return FGroups.back(); }
    int Font() { return Group().Font.value_or(FDefaultFont); }

    /// Tells whether the document goes on.
    bool Handle(const TRtfToken& Token)
    {
        const bool IsBrace = Token.Kind == TRtfToken::tkOpen || Token.Kind == TRtfToken::tkClose;
        if (!IsBrace && FFallbackLeft > 0) {
            --FFallbackLeft;
            return true;
        }
        if (Token.Kind == TRtfToken::tkByte) {
            FBytes += Token.Byte;
            return true;
        }
        FFallbackLeft = 0;
        FlushBytes();
        if (Token.Kind == TRtfToken::tkOpen)
            FGroups.push_back(Group());
        else if (Token.Kind == TRtfToken::tkClose)
            FGroups.pop_back();
        else if (Group().Destination != dsNowhere)
            Control(Token.Name, Token.Parameter.value_or(1));
        return FGroups.size() > 1;
    }

    void Control(std::string_view Name, int Value)
    {
        if (const auto Destination = Lookup(Destinations, Name)) {
            Group().Destination = *Destination;
        } else if (const auto Character = Lookup(SpecialCharacters, Name)) {
            AddText(QChar(*Character));
        } else if (Name == "u") {
            AddText(QChar(static_cast<char16_t>(Value)));
            FFallbackLeft = Group().FallbackLength;
        } else if (Name == "uc") {
            Group().FallbackLength = Value;
        } else {
            TableControl(Name, Value);
            CharacterControl(Name, Value);
            ParagraphControl(Name, Value);
        }
    }

    void TableControl(std::string_view Name, int Value)
    {
        const int Intensity = std::clamp(Value, 0, 255);
        if (Name == "ansicpg")
            FCodePage = Value;
        else if (Name == "deff")
            FDefaultFont = Value;
        else if (Name == "fcharset")
            FFontCharsets[Font()] = Value;
        else if (Name == "red")
            FNextColor.setRgb(Intensity, FNextColor.green(), FNextColor.blue());
        else if (Name == "green")
            FNextColor.setRgb(FNextColor.red(), Intensity, FNextColor.blue());
        else if (Name == "blue")
            FNextColor.setRgb(FNextColor.red(), FNextColor.green(), Intensity);
    }

    void CharacterControl(std::string_view Name, int Value)
    {
        QTextCharFormat& Characters = Group().Characters;
        if (Name == "plain") {
            Characters = {};
            Group().Font.reset();
            Group().Hidden = false;
        } else if (Name == "b") {
            Characters.setFontWeight(Value != 0 ? QFont::Bold : QFont::Normal);
        } else if (Name == "i") {
            Characters.setFontItalic(Value != 0);
        } else if (Name == "ul" || Name == "ulnone") {
            Characters.setFontUnderline(Name == "ul" && Value != 0);
        } else if (Name == "v") {
            Group().Hidden = Value != 0;
        } else if (Name == "f") {
            Group().Font = Value;
        } else if (Name == "fs") {
            Characters.setFontPointSize(std::clamp(Value, 2, MaxHalfPoints) / 2.0);
        } else if (Name == "cf" && FColors.value(Value).isValid()) {
            Characters.setForeground(FColors[Value]);
        } else if (Name == "cf") {
            Characters.clearForeground();
        }
    }

    void ParagraphControl(std::string_view Name, int Value)
    {
        if (Name == "pard") {
            Group().Paragraph = {};
        } else if (const auto Alignment = Lookup(Alignments, Name)) {
            Group().Paragraph.setAlignment(*Alignment);
        } else if (const auto Length = Lookup(ParagraphLengths, Name)) {
            Group().Paragraph.setProperty(*Length, std::clamp(Value, -MaxTwips, MaxTwips) / TwipsPerPixel);
        } else if (ParagraphEnds.contains(Name) && Group().Destination == dsBody) {
            FCursor.setBlockFormat(Group().Paragraph);
            FCursor.insertBlock();
        }
    }

    /// Bytes are decoded together, as a character may take several.
    void FlushBytes()
    {
        if (FBytes.isEmpty())
            return;
        const int Charset = Lookup(FFontCharsets, Font()).value_or(DefaultCharset);
        const int CodePage = Lookup(CodePageOfCharset, Charset).value_or(FCodePage);
        QStringDecoder Decoder(Format("windows-%d", {CodePage}).c_str());
        const QByteArray Bytes = std::exchange(FBytes, {});
        AddText(Decoder.isValid() ? Decoder.decode(Bytes) : QString::fromLatin1(Bytes));
    }

    void AddText(const QString& Text)
    {
        if (Group().Destination == dsFontTable) {
            QString& Name = FFontNames[Font()];
            Name += Text.left(MaxFontName - Name.size());
        } else if (Group().Destination == dsColorTable) {
            for (auto Count = Text.count(';'); Count > 0; --Count)
                FColors << std::exchange(FNextColor, {});
        } else if (Group().Destination == dsBody && !Group().Hidden) {
            QTextCharFormat Characters = Group().Characters;
            if (const auto Name = Lookup(FFontNames, Font()))
                Characters.setFontFamilies({Name->left(Name->indexOf(';')).trimmed()});
            FCursor.setBlockFormat(Group().Paragraph);
            FCursor.insertText(Text, Characters);
        }
    }

    QTextCursor FCursor;
    /// The open groups, outermost first, on top of the state outside them all.
    std::vector<TGroup> FGroups{1};
    QByteArray FBytes;
    int FFallbackLeft = 0;
    int FCodePage = 1252;
    int FDefaultFont = 0;
    std::map<int, QString> FFontNames;
    std::map<int, int> FFontCharsets;
    /// An invalid colour is the automatic one.
    QList<QColor> FColors;
    QColor FNextColor;
};

} // namespace

void ReadRichText(std::string_view Text, QTextDocument& Document)
{
    Document.clear();
    if (Text.starts_with(R"({\rtf)"))
        TRichTextReader(Document).Read(Text);
    else
        Document.setPlainText(QString::fromUtf8(Text));
}
