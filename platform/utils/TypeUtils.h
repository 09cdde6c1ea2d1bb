/*
 * Gives a C++ type its readable name, chosen at compile time. name() strips const and volatile and
 * asks NameOf, which takes pointers and lists apart and calls name() again on the inner type. For
 * a plain type the class's own staticClassName() comes first, then the scalar table, then the
 * demangled name.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <type_traits>
#include <typeinfo>

// Readable type names, as written in the "type" attribute of containers.
namespace TypeUtils {

QString demangle(const char *mangled);

// The specialisation below is picked only when T::staticClassName() compiles.
template<class T, class = void> struct HasStaticClassName : std::false_type
{};
template<class T> struct HasStaticClassName<T, std::void_t<decltype(T::staticClassName())>> : std::true_type
{};

// The empty name tells NameOf that the type is not in the table.
template<class T> struct ScalarName
{
    static QString get() { return QString(); }
};
// The name is the type as spelled here, so a typedef such as qint64 keeps its own name instead of
// that of the integer type behind it.
#define TYPEUTILS_SCALAR_NAME(Type)                                                                          \
    template<> struct ScalarName<Type>                                                                       \
    {                                                                                                        \
        static QString get() { return QStringLiteral(#Type); }                                               \
    };
TYPEUTILS_SCALAR_NAME(int)
TYPEUTILS_SCALAR_NAME(bool)
TYPEUTILS_SCALAR_NAME(double)
TYPEUTILS_SCALAR_NAME(qint64)
TYPEUTILS_SCALAR_NAME(QString)
TYPEUTILS_SCALAR_NAME(QByteArray)
TYPEUTILS_SCALAR_NAME(QColor)
TYPEUTILS_SCALAR_NAME(QDateTime)
TYPEUTILS_SCALAR_NAME(QPointF)
TYPEUTILS_SCALAR_NAME(QRect)
TYPEUTILS_SCALAR_NAME(QSize)
#undef TYPEUTILS_SCALAR_NAME

template<class T> QString name();

template<class T> struct NameOf
{
    static QString get()
    {
        if constexpr (HasStaticClassName<T>::value)
            return T::staticClassName();
        else if (!ScalarName<T>::get().isEmpty())
            return ScalarName<T>::get();
        else
            return demangle(typeid(T).name());
    }
};
template<class T> struct NameOf<T *>
{
    static QString get() { return name<T>() + QLatin1Char('*'); }
};
template<class T> struct NameOf<QList<T>>
{
    static QString get() { return QStringLiteral("QList<") + name<T>() + QLatin1Char('>'); }
};

// Const goes at each level: const QString * gives "QString*".
template<class T> QString name()
{
    return NameOf<std::remove_cv_t<T>>::get();
}

} // namespace TypeUtils
