#pragma once

#include "CssProperty.h"

#include <QMap>
#include <QStringList>
#include <QVector>

class QTextStream;
class WColorRGBA;

// The body of one CSS rule: properties kept sorted by name, filter functions
// in the order added, and nested rules under sub-selectors. A value type.
class CssBlock
{
public:
    // Replaces the property by one with the single value.
    void setProperty(const QString &name, const QString &value, bool important = false);
    // Sets the property to the colour's CSS text.
    void setColorProperty(const QString &name, const WColorRGBA &color, bool important = false);
    // Removes the property; returns how many were removed (0 or 1).
    int removeProperty(const QString &name);
    // Appends a filter function (such as blur(3px)) to the filter list.
    void addFilter(const QString &function);
    bool hasFilters() const { return !mFilters.isEmpty(); }
    // A length in whole pixels as CSS text ("12px").
    static QString pixels(int value);
    // Stores a copy of the block under the sub-selector, replacing an earlier one.
    void setNestedBlock(const QString &subSelector, const CssBlock &block);

    // The declarations, each ended by ";", properties in name order and the
    // filters last; empty when there is nothing to declare.
    QString declarations() const;
    // Writes "selector{declarations}" and a line break when there are
    // declarations, then the nested rules under "selector subSelector".
    void write(QTextStream &stream, const QString &selector) const;
    // The nested rules alone, each selector followed by the suffix.
    void writeNested(QTextStream &stream, const QString &selector, const QString &suffix) const;

private:
    // The first property whose name is not before the name.
    QVector<CssProperty>::iterator findProperty(const QString &name);

    // Sorted by name.
    QVector<CssProperty> mProperties;
    QMap<QString, CssBlock> mNested;
    QStringList mFilters;
};
