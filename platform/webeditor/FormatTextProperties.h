#pragma once

#include "Serializable.h"

#include <QList>
#include <QMap>
#include <QVariant>
#include <QVector>

// Font properties of a run of text, each stored under its key with a value:
// weight (int: 400 normal, 700 bold), style ("italic" or "normal"),
// decoration ("underline" or "none"), family (text: one family, or a list
// joined by ", "), size (int, pixels), colour (QColor). A value type.
//
// Its CSS text reads back into the same properties: toCssString writes
// "name:value;" in key order, and stringToCssKey with
// determineProbableProperty read each declaration of it (and the forms a
// browser gives back for it: "bold", "rgb(r, g, b)", quoted family lists,
// sizes in "pt"). A family that could leave its CSS string or its HTML
// attribute is kept as stored but never written as CSS.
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

    bool contains(int key) const { return find(key) != nullptr; }
    int count() const { return mValues.size(); }
    bool isEmpty() const { return mValues.isEmpty(); }
    // The keys held, in ascending order.
    QList<int> uniqueCssKeys() const;
    // The value of the key; invalid when the key is not held.
    QVariant value(int key) const;
    // Stores the value; an invalid value removes the key.
    void setValue(int key, const QVariant &value);
    void remove(int key);
    // setValue of every key of other but the given one.
    void setValuesExcept(const FormatTextProperties &other, int exceptKey);
    // Takes every property of other except the given keys.
    void copyCssExcept(const FormatTextProperties &other, const QList<int> &keys);
    // A copy holding only the given keys.
    FormatTextProperties filtered(const QList<int> &keys) const;
    // Gives every given key that is not held its default value.
    void fillDefaultProperties(const QList<int> &keys);
    // Brings the size into the range the editor offers
    // (MIN_TEXT_SIZE to MAX_TEXT_SIZE pixels).
    void limitTextSizeRange();
    // "name:value;" for every key held, in key order; a value without CSS
    // (an unknown key, a family that cannot be written) is left out.
    QString toCssString() const;
    // Appends toCssString() to the text.
    void appendCssString(QString &out) const;

    static constexpr int MIN_TEXT_SIZE = 8;
    static constexpr int MAX_TEXT_SIZE = 36;

    // The value a key takes when a style must carry it: 400, "normal",
    // "none", "Arial", 14 (pixels), black; invalid for any other key.
    static QVariant defaultValue(int key);
    // A font size scaled by the factor, rounded to whole pixels.
    static int convertFontSizeWithFactor(const QVariant &size, double factor);
    // The numeric weight of a weight text: a number from 1 to 1000 as it
    // stands, "bold" 700, anything else (such as "normal") 400.
    static int stringToFontWeight(const QString &text);
    // The CSS property of a key ("font-weight", "font-style",
    // "text-decoration", "font-family", "font-size", "color"); empty for
    // any other key.
    static QString propKeyToCss(int key);
    // The key of a CSS property name (any case, blanks around ignored); 0
    // for a property that is not a font property.
    static int stringToCssKey(const QString &name);
    // The CSS value of a key's value: the weight as a number, the size in
    // pixels, the colour as "#rrggbb", the family as single-quoted CSS
    // strings (generic families bare), a style or decoration keyword as it
    // stands, any other value as its text. Empty for a family that cannot
    // be written and for a style or decoration that is no keyword.
    static QString propToCssValue(int key, const QVariant &value);
    // Reads the CSS value text of the key into value; returns the key to
    // store it under, or 0 (value invalid) when the text does not read.
    static int determineProbableProperty(int key, const QString &text, QVariant &value);
    // Whether the family may be written into CSS and into a style
    // attribute: none of < > { } ; \ " ' and no control character.
    static bool isWritableFamily(const QString &family);

    bool operator==(const FormatTextProperties &other) const;

    void sync() override;

private:
    // One key with its value. The few keys of a run of text are kept in one
    // block, in ascending order: copies share it until one changes.
    struct Property
    {
        int key = 0;
        QVariant value;
    };

    // The key's property; null when the key is not held.
    const Property *find(int key) const;
    // Where the key is, or would be inserted, in mValues.
    int lowerBound(int key) const;
    // Stores the value as it stands, an invalid one too.
    void put(int key, const QVariant &value);

    QVector<Property> mValues;
};
