/*
 * Holds the body of one CSS rule and turns it into text. Setters keep the properties sorted by
 * name, so lookup is a binary search and the output does not depend on the order of the calls.
 * Writing goes through declarations() for the block itself, then recurses into the nested blocks
 * with a longer selector.
 */
#include "CssBlock.h"

#include "Properties/WColorRGBA.h"

#include <QTextStream>

#include <algorithm>

QVector<CssProperty>::iterator CssBlock::findProperty(const QString &name)
{
    // The search relies on the list being sorted by this same comparison, so every insertion must
    // go through the position found here.
    return std::lower_bound(
        mProperties.begin(), mProperties.end(), name,
        [](const CssProperty &property, const QString &key) { return property.name() < key; });
}

QString CssBlock::pixels(int value)
{
    return QStringLiteral("%1px").arg(value);
}

void CssBlock::setProperty(const QString &name, const QString &value, bool important)
{
    // The position found may hold a greater name, or be the end, so the name is compared before
    // replacing. With "height" and "width" stored, "left" lands on "width" and is inserted before
    // it.
    const auto found = findProperty(name);
    if (found != mProperties.end() && found->name() == name)
        *found = CssProperty(name, value, important);
    else
        mProperties.insert(found, CssProperty(name, value, important));
}

void CssBlock::setColorProperty(const QString &name, const WColorRGBA &color, bool important)
{
    setProperty(name, color.toCss(), important);
}

int CssBlock::removeProperty(const QString &name)
{
    const auto found = findProperty(name);
    if (found == mProperties.end() || found->name() != name)
        return 0;
    mProperties.erase(found);
    return 1;
}

void CssBlock::addFilter(const QString &function)
{
    mFilters.append(function);
}

void CssBlock::setNestedBlock(const QString &subSelector, const CssBlock &block)
{
    mNested.insert(subSelector, block);
}

QString CssBlock::declarations() const
{
    // Every property and the filters give one piece each, even an empty
    // one, joined by ";".
    QString text;
    // Tells "no piece yet" apart from "pieces that are empty", which the text alone could not.
    bool first = true;
    const auto nextPiece = [&text, &first] {
        if (!first)
            text += QLatin1Char(';');
        first = false;
    };
    for (const CssProperty &property : mProperties) {
        nextPiece();
        property.appendText(&text);
    }
    if (!mFilters.isEmpty()) {
        // Every filter but the first that is not a drop shadow moves to the
        // front in turn, so the drop shadows stay last in their order.
        QStringList filters = mFilters;
        // Moving an entry from i to the front shifts only entries before i, so none is skipped.
        // For drop-shadow, blur, sepia: blur moves first, then sepia, giving sepia, blur,
        // drop-shadow.
        for (int i = 1; i < filters.size(); ++i) {
            if (!filters.at(i).startsWith(QLatin1String("drop-shadow")))
                filters.move(i, 0);
        }
        nextPiece();
        text += QLatin1String("filter:") + filters.join(QLatin1Char(' '));
    }
    if (first)
        return QString();
    text += QLatin1Char(';');
    return text;
}

void CssBlock::write(QTextStream &stream, const QString &selector) const
{
    const QString text = declarations();
    if (!text.isEmpty())
        stream << selector << '{' << text << "}\n";
    // Nested rules are written even when the block declares nothing itself.
    writeNested(stream, selector, QString());
}

void CssBlock::writeNested(QTextStream &stream, const QString &selector, const QString &suffix) const
{
    // The suffix joins the selector passed down, so deeper levels follow it: ".a" with "b",
    // ":hover" and inner "c" gives ".a b:hover c".
    for (auto it = mNested.cbegin(); it != mNested.cend(); ++it)
        it.value().write(stream, selector + QLatin1Char(' ') + it.key() + suffix);
}
