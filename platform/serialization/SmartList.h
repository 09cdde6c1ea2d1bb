#pragma once

#include "LogRecord.h"
#include "Serializable.h"
#include "SmartListBase.h"

#include <QList>

// Owning list of polymorphic persistent objects. An object belongs to at most
// one list: appending an element of another list moves it here, appending an
// element twice is refused, deleting an element takes it out of its list, and
// emptying or destroying the list deletes its elements. Elements of a file
// that the list cannot hold are kept aside as XML (SmartListBase), so that
// writing the list back loses nothing; emptying the list drops them too.
template<class T> class SmartList : public SmartListBase
{
public:
    using const_iterator = typename QList<T *>::const_iterator;

    SmartList() = default;
    ~SmartList() override { clear(); }
    SmartList(const SmartList &) = delete;
    SmartList &operator=(const SmartList &) = delete;

    void append(T *item) { insert(mItems.size(), item); }

    void insert(int index, T *item)
    {
        if (!item)
            return;
        if (mItems.contains(item)) {
            LOG_RECORD(LogRecord::Invariant) << "Tentative d ajout d un doublon dans une smartlist";
            return;
        }
        detachFromParent(item);
        setParentOf(item, this);
        const int at = qBound(0, index, mItems.size());
        mItems.insert(at, item);
        shiftKept(at, 1);
    }

    // Appends a deep copy of every element of the source, made from its
    // class id, and the source's kept elements.
    void appendNewList(const SmartList<T> &source)
    {
        const int offset = mItems.size();
        for (T *element : source.mItems) {
            Serializable *created = Serializable::newInstance(element->classNameForInstMap());
            T *copy = dynamic_cast<T *>(created);
            if (!copy) {
                delete created;
                LOG_RECORD(LogRecord::Invariant) << " " << element->className() << " is not POLY_USE";
                continue;
            }
            copy->copy(*element);
            append(copy);
        }
        appendKept(source, offset);
    }

    // Takes the element out of the list; the caller owns it.
    T *takeAt(int index)
    {
        T *item = mItems.takeAt(index);
        shiftKept(index, -1);
        setParentOf(item, nullptr);
        return item;
    }

    bool take(T *item)
    {
        const int index = mItems.indexOf(item);
        if (index < 0)
            return false;
        takeAt(index);
        return true;
    }

    // Removes and deletes the element.
    bool removeOne(T *item)
    {
        if (!take(item))
            return false;
        delete item;
        return true;
    }

    void removeAt(int index) { delete takeAt(index); }

    void move(int from, int to)
    {
        mItems.move(from, to);
        shiftKept(from, -1);
        shiftKept(to, 1);
    }

    void clear()
    {
        const QList<T *> items = mItems;
        mItems.clear();
        clearKept();
        for (T *item : items) {
            setParentOf(item, nullptr);
            delete item;
        }
    }

    int size() const { return mItems.size(); }
    int count() const { return mItems.size(); }
    bool isEmpty() const { return mItems.isEmpty(); }
    T *at(int index) const { return mItems.at(index); }
    T *operator[](int index) const { return mItems.at(index); }
    T *first() const { return mItems.first(); }
    T *last() const { return mItems.last(); }
    int indexOf(const T *item) const { return mItems.indexOf(const_cast<T *>(item)); }
    bool contains(const T *item) const { return indexOf(item) >= 0; }
    const QList<T *> &toList() const { return mItems; }
    const_iterator begin() const { return mItems.cbegin(); }
    const_iterator end() const { return mItems.cend(); }

protected:
    void detachItem(Serializable *item) override
    {
        // Compared as Serializable: the element may be in its destructor.
        for (int i = 0; i < mItems.size(); ++i) {
            if (static_cast<Serializable *>(mItems.at(i)) == item) {
                mItems.removeAt(i);
                shiftKept(i, -1);
                break;
            }
        }
        setParentOf(item, nullptr);
    }

private:
    QList<T *> mItems;
};
