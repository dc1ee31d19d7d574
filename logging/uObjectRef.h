// What the log can learn about an object. Published properties are those of Qt's meta-object system: a QObject is a
// component, with its object name for a Name, and any other class publishes its properties as a Q_GADGET.
#pragma once

#include <QObject>

#include <string>
#include <typeinfo>

/// The first base of a gadget that is reached through pointers to its base classes: unlike a QObject, a gadget cannot
/// otherwise tell which class it really is.
class TPolymorphicGadget
{
    Q_GADGET
public:
    virtual ~TPolymorphicGadget() = default;
    virtual const QMetaObject* PublishedType() const = 0;
};

/// The base of a gadget that is a set of the integers from Low to High; Q_FLAG serves only for sets of enumerators.
struct TIntegerSet
{
    Q_GADGET
public:
    int Low = 0;
    int High = 0;
    /// Bit 0 stands for Low.
    std::uint32_t Members = 0;
};

std::string ClassNameOf(const std::type_info& Type);

/// An object of any class, or none.
struct TObjectRef
{
    TObjectRef(std::nullptr_t = nullptr) {}

    template <typename T>
    TObjectRef(const T* Object) : Address(Object)
    {
        if (!Object)
            return;
        Class = &typeid(*Object);
        if constexpr (std::is_base_of_v<QObject, T>) {
            Component = Object;
            PublishedType = Object->metaObject();
        } else if constexpr (std::is_base_of_v<TPolymorphicGadget, T>) {
            PublishedType = Object->PublishedType();
        } else if constexpr (requires { T::staticMetaObject; }) {
            PublishedType = &T::staticMetaObject;
        }
    }

    const void* Address = nullptr;
    const std::type_info* Class = nullptr;
    /// Null for a class that carries no published-type information.
    const QMetaObject* PublishedType = nullptr;
    /// Null unless the object is a component.
    const QObject* Component = nullptr;
};
