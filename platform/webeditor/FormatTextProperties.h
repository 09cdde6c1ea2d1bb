#pragma once

#include "Serializable.h"

#include <QList>
#include <QMap>
#include <QVariant>

// Font properties of a run of text, each stored under its key with a value:
// weight (int: 400 normal, 700 bold), style ("italic" or "normal"),
// decoration ("underline" or "none"), family (text), size (int, pixels),
// colour (QColor). A value type.
class FormatTextProperties : public Serializable
{
    S_OBJECT(FormatTextProperties)
public:
    enum FontCssKey {
        FONT_WEIGHT = 1,
        FONT_STYLE = 2,
        TEXT_DECORATION = 3,
        FONT_FAMILY = 4,
        FONT_SIZE = 5,
        FONT_COLOR = 6
    };

    bool contains(int key) const { return mValues.contains(key); }
    int count() const { return mValues.size(); }
    bool isEmpty() const { return mValues.isEmpty(); }
    // The keys held, in ascending order.
    QList<int> uniqueCssKeys() const { return mValues.keys(); }
    // The value of the key; invalid when the key is not held.
    QVariant value(int key) const { return mValues.value(key); }
    // Stores the value; an invalid value removes the key.
    void setValue(int key, const QVariant &value);
    void remove(int key) { mValues.remove(key); }
    // Takes every property of other except the given keys.
    void copyCssExcept(const FormatTextProperties &other, const QList<int> &keys);

    // A font size scaled by the factor, rounded to whole pixels.
    static int convertFontSizeWithFactor(const QVariant &size, double factor);
    // The numeric weight of a weight text: a number from 1 to 1000 as it
    // stands, "bold" 700, anything else (such as "normal") 400.
    static int stringToFontWeight(const QString &text);
    // The CSS property of a key ("font-weight", "font-style",
    // "text-decoration", "font-family", "font-size", "color"); empty for
    // any other key.
    static QString propKeyToCss(int key);
    // The CSS value of a key's value: the weight as a number, the size in
    // pixels, the colour as "#rrggbb", any other value as its text.
    static QString propToCssValue(int key, const QVariant &value);

    bool operator==(const FormatTextProperties &other) const { return mValues == other.mValues; }

    void sync() override;

private:
    QMap<int, QVariant> mValues;
};
