#include "logging/uObjectDump.h"

#include "common/uColors.h"
#include "common/uFormat.h"
#include "common/uNumberText.h"
#include "common/uText.h"
#include "logging/uLogCursors.h"
#include "platform/uRegionalSettings.h"

#include <QMetaProperty>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace {

std::string IndentText(std::size_t Level)
{
    return std::string(2 * Level, ' ');
}

std::string BooleanText(bool Value)
{
    return Value ? "True" : "False";
}

std::string StringText(const std::string& Text)
{
    return Text.empty() ? "" : Format("'%s'", {Text});
}

template <typename... T>
bool IsOneOf(QMetaType Type)
{
    return ((Type == QMetaType::fromType<T>()) || ...);
}

bool IsGadgetOf(QMetaType Type, const QMetaObject& Base)
{
    return Type.metaObject() && Type.metaObject()->inherits(&Base);
}

/// What the variant holds, as its own type or the first base of that.
template <typename T>
const T& Content(const QVariant& Value)
{
    return *static_cast<const T*>(Value.constData());
}

std::int32_t Ordinal(const QVariant& Value)
{
    return static_cast<std::int32_t>(Value.toLongLong());
}

/// A std::function, or a pointer to a function or a method. Qt tells these from other types only by their names, such
/// as "void(*)(int)" and "int(TNode::*)()const"; a ">" after the parameters belongs to a container of them.
bool IsEvent(QMetaType Type)
{
    static const QRegularExpression EventName(R"(^std::function<|\*\)\(.*\)[^>]*$)");
    return EventName.match(Type.name()).hasMatch();
}

bool IsListed(const QMetaProperty& Property)
{
    return Property.isReadable() && Property.metaType().isValid() && !IsEvent(Property.metaType());
}

/// The text in UTF-8, if the declared type is a string of some kind. A variant is none, whatever it holds.
std::optional<std::string> StringOf(QMetaType Type, const QVariant& Value)
{
    if (IsOneOf<std::string>(Type))
        return Content<std::string>(Value);
    if (IsOneOf<QString, QByteArray>(Type))
        return Value.toByteArray().toStdString();
    if (IsOneOf<const char*>(Type))
        return QByteArray(Content<const char*>(Value)).toStdString(); // which takes null for the empty text
    if (IsOneOf<std::wstring>(Type))
        return QString::fromStdWString(Content<std::wstring>(Value)).toStdString();
    if (IsOneOf<std::u16string>(Type))
        return QString::fromStdU16String(Content<std::u16string>(Value)).toStdString();
    if (IsOneOf<std::u32string>(Type))
        return QString::fromStdU32String(Content<std::u32string>(Value)).toStdString();
    return std::nullopt;
}

std::vector<QMetaProperty> SortedProperties(const QMetaObject& Type)
{
    // A descendant's declaration comes later, and so replaces the inherited one.
    std::map<std::pair<std::string, std::string>, QMetaProperty> ByName;
    for (int Index = 0; Index < Type.propertyCount(); ++Index) {
        const QMetaProperty Property = Type.property(Index);
        ByName[{UpperCase(Property.name()), Property.name()}] = Property;
    }
    std::vector<QMetaProperty> Properties;
    for (const auto& [Name, Property] : ByName)
        if (IsListed(Property))
            Properties.push_back(Property);
    return Properties;
}

TObjectRef ReferencedObject(const QVariant& Pointer)
{
    const QMetaType Type = Pointer.metaType();
    if (Type.flags() & QMetaType::PointerToQObject)
        return Content<const QObject*>(Pointer);
    if (IsGadgetOf(Type, TPolymorphicGadget::staticMetaObject))
        return Content<const TPolymorphicGadget*>(Pointer);
    TObjectRef Object;
    Object.Address = Content<const void*>(Pointer);
    Object.PublishedType = Type.metaObject();
    return Object;
}

class TObjectDump
{
public:
    explicit TObjectDump(const std::string& DateTimeFormat) : FDateTimeFormat(QString::fromStdString(DateTimeFormat)) {}

    const std::vector<std::string>& Lines() const { return FLines; }

    void AddObject(const TObjectRef& Object)
    {
        const std::pair Identity(Object.Address, Object.PublishedType);
        if (!Object.PublishedType || std::ranges::count(FOpenObjects, Identity) > 0)
            return;
        FOpenObjects.push_back(Identity);
        for (const QMetaProperty& Property : SortedProperties(*Object.PublishedType))
            AddProperty(Property,
                        Object.Component ? Property.read(Object.Component) : Property.readOnGadget(Object.Address));
        FOpenObjects.pop_back();
    }

private:
    void AddLine(std::string_view Name, std::string_view Value)
    {
        FLines.push_back(Format("%s%s=%s", {IndentText(FOpenObjects.size() - 1), Name, Value}));
    }

    void AddMember(std::string_view Name, bool InSet) { AddLine(IndentText(1).append(Name), BooleanText(InSet)); }

    void AddProperty(const QMetaProperty& Property, const QVariant& Value)
    {
        const QMetaType Type = Property.metaType();
        if (Property.isFlagType())
            AddEnumeratorSet(Property, Ordinal(Value));
        else if ((Type.flags() & QMetaType::IsPointer) && !IsOneOf<const char*>(Type))
            AddReference(Property, ReferencedObject(Value));
        else if (IsGadgetOf(Type, TIntegerSet::staticMetaObject))
            AddIntegerSet(Property, Content<TIntegerSet>(Value));
        else
            AddLine(Property.name(), ValueText(Property, Value));
    }

    void AddEnumeratorSet(const QMetaProperty& Property, std::uint32_t Members)
    {
        const QMetaEnum Base = Property.enumerator();
        AddLine(Property.name(), Format("[%s]", {Base.name()}));
        for (std::uint32_t Bit = 1; Bit != 0; Bit <<= 1)
            if (const char* Name = Base.valueToKey(static_cast<int>(Bit)))
                AddMember(Name, Members & Bit);
    }

    void AddIntegerSet(const QMetaProperty& Property, const TIntegerSet& Set)
    {
        AddLine(Property.name(), Format("[%s]", {Property.typeName()}));
        std::uint32_t Members = Set.Members;
        for (int Value = Set.Low; Value <= Set.High; ++Value, Members >>= 1)
            AddMember(std::to_string(Value), Members & 1);
    }

    void AddReference(const QMetaProperty& Property, const TObjectRef& Object)
    {
        if (!Object.Address) {
            AddLine(Property.name(), "nil");
        } else if (Object.Component) {
            AddLine(Property.name(), Object.Component->objectName().toStdString());
        } else {
            const QString ClassName = QString(Property.typeName()).remove("const ").remove('*');
            AddLine(Property.name(), Format("(%s)", {ClassName.toStdString()}));
            AddObject(Object);
        }
    }

    std::string ValueText(const QMetaProperty& Property, const QVariant& Value) const
    {
        const QMetaType Type = Property.metaType();
        if (IsOneOf<TColor>(Type))
            return ColorToText(Content<TColor>(Value));
        if (IsOneOf<TCursor>(Type))
            return LogCursorToString(Content<TCursor>(Value));
        if (IsOneOf<bool>(Type))
            return BooleanText(Value.toBool());
        if (Type.flags() & QMetaType::IsEnumeration) {
            const char* Identifier = Property.enumerator().valueToKey(Ordinal(Value));
            return Identifier ? Identifier : std::to_string(Ordinal(Value));
        }
        if (IsOneOf<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t>(Type))
            return std::to_string(Ordinal(Value));
        if (IsOneOf<float, double>(Type))
            return NumberToText(Value.toDouble());
        if (IsOneOf<Extended>(Type))
            return NumberToText(Content<Extended>(Value));
        if (IsOneOf<TDateTime>(Type))
            return DateTimeText(Value.toDateTime()).toStdString();
        if (IsOneOf<TDate>(Type))
            return ShortDateText(Value.toDate()).toStdString();
        if (IsOneOf<TTime>(Type))
            return LongTimeText(Value.toTime()).toStdString();
        if (const auto Text = StringOf(Type, Value))
            return StringText(*Text);
        return "<<Not Implemented Yet>>";
    }

    QString DateTimeText(const TDateTime& Value) const
    {
        if (!FDateTimeFormat.isEmpty())
            return QLocale::system().toString(Value, FDateTimeFormat);
        const bool AtMidnight = Value.time().msecsSinceStartOfDay() < 1000;
        return ShortDateText(Value.date()) + (AtMidnight ? QString() : ' ' + LongTimeText(Value.time()));
    }

    QString FDateTimeFormat;
    std::vector<std::string> FLines;
    /// The objects being dumped, outermost first. An object and its first member share an address, but not a type.
    std::vector<std::pair<const void*, const QMetaObject*>> FOpenObjects;
};

} // namespace

std::vector<std::string> DumpProperties(const TObjectRef& Object, const std::string& DateTimeFormat)
{
    TObjectDump Dump(DateTimeFormat);
    Dump.AddObject(Object);
    return Dump.Lines();
}
