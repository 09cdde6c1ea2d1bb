/*
 * Syncs a box's rows and copies them through appendNewList, in the constructor as in the
 * assignment.
 */
#include "BaseDataBox.h"

#include "SContext.h"

BaseDataBox::BaseDataBox(const BaseDataBox &other) : Serializable(other)
{
    mRows.appendNewList(other.mRows);
}

BaseDataBox &BaseDataBox::operator=(const BaseDataBox &other)
{
    Serializable::operator=(other);
    // Assigning a box to itself is caught in copyRowsFrom, so its rows survive.
    copyRowsFrom(other);
    return *this;
}

void BaseDataBox::copyRowsFrom(const BaseDataBox &other)
{
    // Emptying the list first would delete the rows to be copied.
    if (&other == this)
        return;
    mRows.clear();
    mRows.appendNewList(other.mRows);
}

void BaseDataBox::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("rows"), mRows);
}
