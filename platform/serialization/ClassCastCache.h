#pragma once

#include <QHash>

#include <typeinfo>

// dynamic_cast<T *> for the objects a walk meets, tried only on the classes
// it matched the first time. A walk over a project meets hundreds of
// thousands of records of a few dozen classes, most of which the cast never
// matches, and a failing cast across a deep hierarchy costs much more than a
// look-up. Whether the cast succeeds depends on the object's class alone.
template<class T> class ClassCastCache
{
public:
    template<class Base> T *cast(Base *object)
    {
        if (!object)
            return nullptr;
        // Two entries for one class (type information not merged across
        // libraries) only cost a second try.
        const std::type_info *type = &typeid(*object);
        const auto known = mMatches.constFind(type);
        if (known != mMatches.cend())
            return known.value() ? dynamic_cast<T *>(object) : nullptr;
        T *matched = dynamic_cast<T *>(object);
        mMatches.insert(type, matched != nullptr);
        return matched;
    }

private:
    QHash<const std::type_info *, bool> mMatches;
};
