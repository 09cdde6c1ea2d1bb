#pragma once

#include "FilterGraphicsItem.h"
#include "Serializable.h"

#include <QList>

class CssBlock;

// The graphic filters of a picture or a colour zone, in the order the page
// applies them. A list read from a file may name a kind twice; it is kept.
class FilterGraphicProperty : public Serializable
{
    S_OBJECT(FilterGraphicProperty)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    QList<FilterGraphicsItem> &filters() { return mFilters; }
    const QList<FilterGraphicsItem> &filters() const { return mFilters; }
    bool hasType(int type) const;

    // Appends one filter function per item, in list order; nothing while
    // disabled. An item of an unknown type adds an empty text.
    void writeCss(CssBlock &block) const;

    void sync() override;

private:
    bool mEnabled = false;
    QList<FilterGraphicsItem> mFilters;
};
