#include "logging/uLogCursors.h"
#include "logging/uObjectDump.h"
#include "tests/support/uSandbox.h"

#include <QPoint>

struct TUnpublished
{
};

struct TWeekdays : TIntegerSet
{
    Q_GADGET
};

struct TScalars
{
    Q_GADGET
    Q_PROPERTY(std::int8_t alpha MEMBER Small)
    Q_PROPERTY(std::uint32_t Beta MEMBER Large)
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(TCursor Cursor MEMBER Cursor)
    Q_PROPERTY(TCursor CursorUnnamed MEMBER CursorUnnamed)
    Q_PROPERTY(TDate Date MEMBER Date)
    Q_PROPERTY(TDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(TShape Shape MEMBER Shape)
    Q_PROPERTY(TShape ShapeUnnamed MEMBER ShapeUnnamed)
    Q_PROPERTY(double Real MEMBER Real)
    Q_PROPERTY(Extended RealLong MEMBER RealLong)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(TTime Time MEMBER Time)
    Q_PROPERTY(qint64 Wide MEMBER Wide)
    Q_PROPERTY(QPoint Record MEMBER Record)
    Q_PROPERTY(QVariant Variant MEMBER Variant)

public:
    enum TShape : std::uint8_t { shRound, shSquare };
    Q_ENUM(TShape)

    std::int8_t Small = -3;
    std::uint32_t Large = 0xFFFFFFFF;
    TColor Color{1};
    TCursor Cursor{-22};
    TCursor CursorUnnamed{-1};
    TDate Date{2001, 2, 3};
    TDateTime DateTime{Date, TTime(0, 0, 0, 999)};
    TShape Shape = shSquare;
    TShape ShapeUnnamed{9};
    double Real = 0.25;
    Extended RealLong = 1e400L;
    QString Text = "it's";
    TTime Time{4, 5, 6};
    qint64 Wide = 1;
    QPoint Record;
    QVariant Variant = 1;
};

struct TTextsAndHandlers
{
    Q_GADGET
    Q_PROPERTY(const char* Chars MEMBER Chars)
    Q_PROPERTY(const char* CharsNull MEMBER CharsNull)
    Q_PROPERTY(TFunction Function MEMBER Function)
    Q_PROPERTY(TFunctions Functions MEMBER Functions)
    Q_PROPERTY(TMethod Method MEMBER Method)
    Q_PROPERTY(std::u16string Utf16 MEMBER Utf16)
    Q_PROPERTY(std::u32string Utf32 MEMBER Utf32)
    Q_PROPERTY(QVariant Variant MEMBER Variant)
    Q_PROPERTY(std::wstring Wide MEMBER Wide)

public:
    using TFunction = std::string (*)(const std::type_info&);
    using TFunctions = std::vector<TFunction>;
    using TMethod = QString (QObject::*)() const;

    const char* Chars = "é";
    const char* CharsNull = nullptr;
    TFunction Function = ClassNameOf;
    TFunctions Functions;
    TMethod Method = &QObject::objectName;
    std::u16string Utf16 = u"π😀";
    std::u32string Utf32 = U"π😀";
    QVariant Variant = QString("text");
    std::wstring Wide = L"π😀";
};

struct TNode : TPolymorphicGadget
{
    Q_GADGET
    Q_PROPERTY(TNode* Next MEMBER Next)
    Q_PROPERTY(int Styles READ Shadowed)

public:
    const QMetaObject* PublishedType() const override { return &staticMetaObject; }
    static int Shadowed() { return 0; }

    TNode* Next = nullptr;
};

struct TStyledNode : TNode
{
    Q_GADGET
    Q_PROPERTY(TStyles Styles READ Styles)

public:
    enum TStyle { fsBold = 2, fsItalic = 4, fsUnderline = 8 };
    Q_DECLARE_FLAGS(TStyles, TStyle)
    Q_FLAG(TStyles)

    const QMetaObject* PublishedType() const override { return &staticMetaObject; }

    static TStyles Styles() { return {fsBold, fsUnderline}; }
};

struct TTree
{
    Q_GADGET
    Q_PROPERTY(TWeekdays Days READ Days)
    Q_PROPERTY(TNode* First MEMBER First)
    Q_PROPERTY(TNode* Last MEMBER Last)
    Q_PROPERTY(TUnpublished* Opaque MEMBER Opaque)
    Q_PROPERTY(QObject* Owner MEMBER Owner)
    Q_PROPERTY(TTree* Self MEMBER Self)

public:
    static TWeekdays Days() { return {{.Low = 5, .High = 7, .Members = 0b110}}; }

    TNode* First = nullptr;
    TNode* Last = nullptr;
    TUnpublished* Opaque = nullptr;
    QObject* Owner = nullptr;
    TTree* Self = this;
};

using ObjectDump = TSandbox;

TEST_F(ObjectDump, WritesEveryKindOfValue)
{
    TScalars Scalars;
    EXPECT_EQ(DumpProperties(&Scalars, ""),
              (TStrings{"alpha=-3", "Beta=-1", "Color=$00000001", "Cursor=crSizeAll", "CursorUnnamed=-1",
                        "Date=3 Feb 2001", "DateTime=3 Feb 2001", "Real=0.25", "RealLong=1E400",
                        "Record=<<Not Implemented Yet>>", "Shape=shSquare", "ShapeUnnamed=9", "Text='it's'",
                        "Time=04:05:06", "Variant=<<Not Implemented Yet>>", "Wide=<<Not Implemented Yet>>"}));

    Scalars.DateTime.setTime({0, 0, 1});
    EXPECT_THAT(DumpProperties(&Scalars, ""), testing::Contains("DateTime=3 Feb 2001 00:00:01"));
    EXPECT_THAT(DumpProperties(&Scalars, "yyyy/MM"), testing::Contains("DateTime=2001/02"));
}

TEST_F(ObjectDump, WritesEveryKindOfStringAndNoHandler)
{
    const TTextsAndHandlers Object;
    EXPECT_EQ(DumpProperties(&Object, ""),
              (TStrings{"Chars='é'", "CharsNull=", "Functions=<<Not Implemented Yet>>", "Utf16='π😀'", "Utf32='π😀'",
                        "Variant=<<Not Implemented Yet>>", "Wide='π😀'"}));
}

TEST_F(ObjectDump, IndentsSetsAndNestedObjectsAndEndsCycles)
{
    TStyledNode Node;
    Node.Next = &Node;
    TUnpublished Opaque;
    LogClient->setObjectName("Log");
    const TTree Tree{.First = &Node, .Opaque = &Opaque, .Owner = LogClient};
    EXPECT_EQ(DumpProperties(&Tree, ""),
              (TStrings{"Days=[TWeekdays]", "  5=False", "  6=True", "  7=True", "First=(TNode)", "  Next=(TNode)",
                        "  Styles=[TStyles]", "    fsBold=True", "    fsItalic=False", "    fsUnderline=True",
                        "Last=nil", "Opaque=(TUnpublished)", "Owner=Log", "Self=(TTree)"}));
}

TEST_F(ObjectDump, TravelsAsTheDetailsOfOneMessage)
{
    RunDispatcher();
    const TUnpublished Opaque;
    LogClient->SendObject("a", nullptr);
    LogClient->SendObject("b", &Opaque);
    LogClient->SendObject(Repeat("c", 300), static_cast<QObject*>(LogClient));
    EXPECT_THAT(Heard(), ElementsAre("41 Viewer", "2 a: Call to SendObject with nil object", "2 b: Object has no RTTI",
                                     "4 " + Repeat("c", 300)));
    EXPECT_EQ(HeardPackets().back().Field(176), "TLogClient");
    EXPECT_EQ(HeardPackets().back().Details(),
              "Category=\r\nCategoryColor=clWindow\r\nDateTimeFormat=\r\nDestinationDetails=\r\nEnabled=True\r\n"
              "HexNumPrefix='$'\r\nHexViewWidth=8\r\nobjectName=\r\nQuoteChar=<<Not Implemented Yet>>\r\n");
}

#include "ObjectDumpTest.moc"
