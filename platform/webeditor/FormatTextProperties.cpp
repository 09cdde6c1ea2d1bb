/*
 * Holds a text format as key and value pairs sorted by key, and converts it from and to CSS.
 * Lookups use the binary search of lowerBound, so whatever fills mValues has to keep the order.
 * CSS text comes in through determineProbableProperty, whose parsers give typed values, and goes
 * out through appendCssString, which leaves out a property whose value gives no text. For storage,
 * sync turns each value into text and uses the key to find its type again on reading.
 */
#include "FormatTextProperties.h"

#include "FontSizes.h"
#include "LogRecord.h"
#include "SContext.h"

#include <QColor>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace {

// The families CSS knows by keyword; quoted they would name a font.
bool isGenericFamily(const QString &name)
{
    static const QStringList generic = {QStringLiteral("serif"),     QStringLiteral("sans-serif"),
                                        QStringLiteral("monospace"), QStringLiteral("cursive"),
                                        QStringLiteral("fantasy"),   QStringLiteral("system-ui")};
    return generic.contains(name, Qt::CaseInsensitive);
}

// The family names of a CSS list, quotes removed: "'Open Sans', Arial" gives
// "Open Sans" and "Arial". Commas inside quotes belong to the name.
QStringList familyNames(const QString &text)
{
    QStringList names;
    QString current;
    QChar quote;
    for (const QChar c : text) {
        // Inside quotes only the same quote character closes the name, so the apostrophe in
        // "L'Atelier" in double quotes is kept. A quote left open takes the rest of the text into
        // the name.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                current += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(',')) {
            names << current.simplified();
            current.clear();
        } else {
            current += c;
        }
    }
    names << current.simplified();
    // Stray commas leave empty pieces, which go here: "Arial,,serif" gives two names.
    names.removeAll(QString());
    return names;
}

// "rgb(r, g, b)" and "rgba(r, g, b, a)" as browsers write colours; any
// other text as QColor reads it ("#rrggbb", names).
QColor colorFromCss(const QString &text)
{
    static const QRegularExpression rgb(
        QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*([0-9.]+)\\s*)?\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = rgb.match(text);
    if (!match.hasMatch())
        return QColor(text);
    // Channels are brought into 0 to 255: "rgb(300, 0, 0)" gives a red of 255.
    QColor color(qBound(0, match.captured(1).toInt(), 255), qBound(0, match.captured(2).toInt(), 255),
                 qBound(0, match.captured(3).toInt(), 255));
    // The fourth group is optional; without it the colour stays opaque.
    if (match.capturedLength(4) > 0)
        color.setAlphaF(qBound(0.0, match.captured(4).toDouble(), 1.0));
    return color;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A size in "px" (or bare), or in "pt" converted to pixels; invalid
// otherwise: digits with at most one point and a digit after it, blanks,
// then the unit in any case.
QVariant sizeFromCss(const QString &text)
{
    const int size = text.size();
    int end = 0;
    while (end < size && isAsciiDigit(text.at(end)))
        ++end;
    // Kept to tell later whether a point followed: numberEnd is larger than this when it did.
    const int integerDigits = end;
    if (end < size && text.at(end) == QLatin1Char('.')) {
        const int fractionStart = ++end;
        while (end < size && isAsciiDigit(text.at(end)))
            ++end;
        // A point needs a digit after it but none before it: ".5px" is read, "12.px" is not.
        if (end == fractionStart)
            return QVariant();
    } else if (end == 0) {
        return QVariant();
    }
    const int numberEnd = end;
    // ASCII blanks only: space, tab, line and page breaks, carriage return.
    while (end < size && (text.at(end).unicode() == ' ' ||
                          (text.at(end).unicode() >= 0x09 && text.at(end).unicode() <= 0x0d)))
        ++end;
    // The rest must be exactly a unit or nothing, so "2em" is refused, and so is "12px" with a
    // blank after it; the caller trims the text first.
    const QStringView unit = QStringView(text).mid(end);
    const bool inPoints = unit.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0;
    if (!unit.isEmpty() && !inPoints && unit.compare(QLatin1String("px"), Qt::CaseInsensitive) != 0)
        return QVariant();
    double pixels = 0;
    if (numberEnd == integerDigits && integerDigits <= 9) {
        int whole = 0;
        for (int i = 0; i < integerDigits; ++i)
            whole = whole * 10 + (text.at(i).unicode() - '0');
        pixels = whole;
    } else {
        pixels = QStringView(text).left(numberEnd).toDouble();
    }
    // One point is 4/3 of a pixel: "12pt" gives 16 and "10.5pt" gives 14.
    if (inPoints)
        pixels = pixels * 4.0 / 3.0;
    // A longer number is bounded before it is rounded: beyond int the
    // conversion is undefined.
    return qRound(std::min(pixels, double(std::numeric_limits<int>::max())));
}

QString valueText(int key, const QVariant &value)
{
    // The form with alpha is stored, so that valueFromText gives back the same transparency.
    if (key == FormatTextProperties::FONT_COLOR)
        return value.value<QColor>().name(QColor::HexArgb);
    return value.toString();
}

// The reverse of valueText: the key decides the type. A weight or size that is not a number
// becomes 0, and an unknown key keeps its text.
QVariant valueFromText(int key, const QString &text)
{
    switch (key) {
    case FormatTextProperties::FONT_WEIGHT:
    case FormatTextProperties::FONT_SIZE:
        return text.toInt();
    case FormatTextProperties::FONT_COLOR:
        return QColor(text);
    default:
        return text;
    }
}

// Appends the decimal digits of the number.
void appendNumber(QString &out, int number)
{
    // The longest int, "-2147483648", takes 11 characters.
    char digits[12];
    int count = 0;
    // The subtraction is done unsigned because negating the smallest int would overflow.
    unsigned magnitude = number < 0 ? 0u - unsigned(number) : unsigned(number);
    do {
        // Digits come out last first, so the array is filled from its end: 42 puts "2" at index 11
        // and "4" at index 10, and the two characters from index 10 are appended.
        digits[sizeof(digits) - 1 - count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (number < 0)
        digits[sizeof(digits) - 1 - count++] = '-';
    out.append(QLatin1String(digits + sizeof(digits) - count, count));
}

// Appends what propToCssValue gives for a weight or a size.
void appendCssValue(QString &out, int key, const QVariant &value)
{
    if (key == FormatTextProperties::FONT_WEIGHT) {
        // A whole number outside 1 to 1000 is written as 400; a value of another type is read as
        // text, so "bold" gives 700.
        if (value.userType() == QMetaType::Int) {
            const int weight = value.toInt();
            appendNumber(out, weight >= 1 && weight <= 1000 ? weight : 400);
        } else {
            appendNumber(out, FormatTextProperties::stringToFontWeight(value.toString()));
        }
        return;
    }
    // Whole sizes print as integers up to six digits, as the general format does.
    const int maximum = 999999;
    // Larger values and fractions take the general format: 13.5 gives "13.5", while 1000000 gives
    // "1e+06".
    if (value.userType() == QMetaType::Int && value.toInt() >= -maximum && value.toInt() <= maximum)
        appendNumber(out, value.toInt());
    else
        out.append(QString::number(value.toDouble(), 'g', 6));
    out.append(QLatin1String("px"));
}

} // namespace

// The index of the first pair whose key is not below the wanted one, or the size of the list when
// there is none. With keys 1, 3 and 5, key 4 gives index 2, which is also where it would be
// inserted.
int FormatTextProperties::lowerBound(int key) const
{
    const auto it =
        std::lower_bound(mValues.cbegin(), mValues.cend(), key,
                         [](const Property &property, int wanted) { return property.key < wanted; });
    return int(it - mValues.cbegin());
}

// The pointer leads into mValues and holds only until the list is next changed.
const FormatTextProperties::Property *FormatTextProperties::find(int key) const
{
    const int index = lowerBound(key);
    return index < mValues.size() && mValues.at(index).key == key ? &mValues.at(index) : nullptr;
}

QList<int> FormatTextProperties::uniqueCssKeys() const
{
    QList<int> keys;
    keys.reserve(mValues.size());
    for (const Property &property : mValues)
        keys.append(property.key);
    return keys;
}

QVariant FormatTextProperties::value(int key) const
{
    const Property *property = find(key);
    return property ? property->value : QVariant();
}

void FormatTextProperties::setValue(int key, const QVariant &value)
{
    // An invalid value means that the property is not set, so its pair goes instead of staying
    // empty.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    put(key, value);
}

void FormatTextProperties::put(int key, const QVariant &value)
{
    const int index = lowerBound(key);
    if (index < mValues.size() && mValues.at(index).key == key) {
        mValues[index].value = value;
        return;
    }
    // A shared block is copied once, with the room for the new key.
    mValues.reserve(mValues.size() + 1);
    // Inserting at the index from lowerBound keeps the keys sorted and unique.
    mValues.insert(index, Property{key, value});
}

void FormatTextProperties::remove(int key)
{
    // The check is needed because lowerBound also gives an index for a missing key, where another
    // property may stand.
    if (find(key))
        mValues.remove(lowerBound(key));
}

void FormatTextProperties::setValuesExcept(const FormatTextProperties &other, int exceptKey)
{
    // Values of the other format replace those held here; keys that it lacks stay as they are.
    for (const Property &property : other.mValues) {
        if (property.key != exceptKey)
            setValue(property.key, property.value);
    }
}

void FormatTextProperties::copyCssExcept(const FormatTextProperties &other, const QList<int> &keys)
{
    for (const Property &property : other.mValues) {
        if (!keys.contains(property.key))
            put(property.key, property.value);
    }
}

FormatTextProperties FormatTextProperties::filtered(const QList<int> &keys) const
{
    FormatTextProperties result;
    // Walking the pairs, not the asked keys, keeps the result sorted whatever the order of the
    // keys.
    for (const Property &property : mValues) {
        if (keys.contains(property.key))
            result.mValues.append(property);
    }
    return result;
}

void FormatTextProperties::fillDefaultProperties(const QList<int> &keys)
{
    for (int key : keys) {
        // Values already set are kept. A key without a default gets an invalid value, which
        // setValue does not store.
        if (!contains(key))
            setValue(key, defaultValue(key));
    }
}

void FormatTextProperties::limitTextSizeRange()
{
    // A format without a size stays without one; otherwise the missing value would read as 0 and
    // be raised to the minimum.
    if (contains(FONT_SIZE))
        setValue(FONT_SIZE, qBound(MIN_TEXT_SIZE, value(FONT_SIZE).toInt(), MAX_TEXT_SIZE));
}

QString FormatTextProperties::toCssString() const
{
    QString css;
    css.reserve(32 * mValues.size());
    appendCssString(css);
    return css;
}

void FormatTextProperties::appendCssString(QString &out) const
{
    for (const Property &property : mValues) {
        const QString name = propKeyToCss(property.key);
        if (name.isEmpty())
            continue;
        // Remembered so that a property whose value turns out empty can be taken back whole, name
        // and colon included.
        const int start = out.size();
        out.append(name);
        out.append(QLatin1Char(':'));
        const int valueStart = out.size();
        // Weights and sizes are appended straight to the output, which spares a temporary string
        // for each.
        if (property.key == FONT_WEIGHT || property.key == FONT_SIZE)
            appendCssValue(out, property.key, property.value);
        else
            out.append(propToCssValue(property.key, property.value));
        if (out.size() == valueStart)
            out.truncate(start);
        else
            out.append(QLatin1Char(';'));
    }
}

// The types match those that valueFromText gives: int for weight and size, QColor for the colour,
// text for the rest.
QVariant FormatTextProperties::defaultValue(int key)
{
    switch (key) {
    case FONT_WEIGHT:
        return 400;
    case FONT_STYLE:
        return QStringLiteral("normal");
    case TEXT_DECORATION:
        return QStringLiteral("none");
    case FONT_FAMILY:
        return QStringLiteral("Arial");
    case FONT_SIZE:
        return 14;
    case FONT_COLOR:
        return QColor(Qt::black);
    default:
        return QVariant();
    }
}

int FormatTextProperties::convertFontSizeWithFactor(const QVariant &size, double factor)
{
    // The result is rounded to a whole size: 15 with a factor of 0.5 gives 7.5, so 8.
    return qRound(size.toDouble() * factor);
}

int FormatTextProperties::stringToFontWeight(const QString &text)
{
    bool isNumber = false;
    const int weight = text.trimmed().toInt(&isNumber);
    // A number out of range falls through to the comparison below and gives 400, as does any word
    // other than "bold".
    if (isNumber && weight >= 1 && weight <= 1000)
        return weight;
    return text.trimmed().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0 ? 700 : 400;
}

QString FormatTextProperties::propKeyToCss(int key)
{
    switch (key) {
    case FONT_WEIGHT:
        return QStringLiteral("font-weight");
    case FONT_STYLE:
        return QStringLiteral("font-style");
    case TEXT_DECORATION:
        return QStringLiteral("text-decoration");
    case FONT_FAMILY:
        return QStringLiteral("font-family");
    case FONT_SIZE:
        return QStringLiteral("font-size");
    case FONT_COLOR:
        return QStringLiteral("color");
    default:
        return QString();
    }
}

int FormatTextProperties::stringToCssKey(const QString &name)
{
    const QString property = name.trimmed().toLower();
    // The keys are tried as consecutive numbers, so a new property is found only if its key lies
    // between these two and propKeyToCss names it. The result 0 means no match.
    for (int key = FONT_WEIGHT; key <= FONT_COLOR; ++key) {
        if (propKeyToCss(key) == property)
            return key;
    }
    return 0;
}

QString FormatTextProperties::propToCssValue(int key, const QVariant &value)
{
    switch (key) {
    case FONT_WEIGHT:
    case FONT_SIZE: {
        QString css;
        appendCssValue(css, key, value);
        return css;
    }
    case FONT_COLOR:
        return value.value<QColor>().name();
    case FONT_STYLE:
    case TEXT_DECORATION: {
        // Keywords only: the text is written inside style attributes.
        static const QRegularExpression keyword(QStringLiteral("^[A-Za-z-]+$"));
        const QString text = value.toString();
        // A value of several words, such as "underline overline", does not match and gives an
        // empty text, which makes appendCssString drop the property.
        return keyword.match(text).hasMatch() ? text : QString();
    }
    case FONT_FAMILY: {
        const QString family = value.toString();
        // Must come before the quoting below: a quote or backslash inside a name could end the
        // quoted text early.
        if (!isWritableFamily(family))
            return QString();
        QStringList css;
        // Generic keywords stay bare and other names are quoted: "Open Sans, serif" gives 'Open
        // Sans',serif.
        for (const QString &name : familyNames(family))
            css << (isGenericFamily(name) ? name : QLatin1Char('\'') + name + QLatin1Char('\''));
        return css.join(QLatin1Char(','));
    }
    default:
        return value.toString();
    }
}

// Returns the key with the parsed value, or 0 with an invalid value when the text cannot be read:
// for FONT_SIZE, "12pt" gives the key and 16, "2em" gives 0.
int FormatTextProperties::determineProbableProperty(int key, const QString &text, QVariant &value)
{
    const QString css = text.trimmed();
    value = QVariant();
    switch (key) {
    case FONT_WEIGHT:
        value = stringToFontWeight(css);
        break;
    case FONT_STYLE:
    case TEXT_DECORATION:
        // Any text is accepted here; propToCssValue checks it when it is written.
        value = css.toLower();
        break;
    case FONT_FAMILY: {
        const QStringList names = familyNames(css);
        // Names are joined without quotes, since isWritableFamily refuses a family that holds any:
        // "'Open Sans', Arial" becomes "Open Sans, Arial".
        if (!names.isEmpty())
            value = names.join(QStringLiteral(", "));
        break;
    }
    case FONT_SIZE:
        value = sizeFromCss(css);
        break;
    case FONT_COLOR: {
        const QColor color = colorFromCss(css);
        if (color.isValid())
            value = color;
        break;
    }
    default:
        break;
    }
    return value.isValid() ? key : 0;
}

bool FormatTextProperties::isWritableFamily(const QString &family)
{
    // These characters could end the quoted name, the declaration or the style attribute around
    // it. An empty family passes but yields no names, so no CSS.
    static const QString forbidden = QStringLiteral("<>{};\\\"'");
    for (const QChar c : family) {
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            return false;
    }
    return true;
}

bool FormatTextProperties::operator==(const FormatTextProperties &other) const
{
    // Both lists are sorted by key, so equal formats line up pair by pair whatever order they were
    // set in; lists of different length are unequal.
    return std::equal(
        mValues.cbegin(), mValues.cend(), other.mValues.cbegin(), other.mValues.cend(),
        [](const Property &a, const Property &b) { return a.key == b.key && a.value == b.value; });
}

void FormatTextProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    // Stored as text per key; each key knows the type of its value.
    QMap<int, QString> texts;
    if (!c.isReading()) {
        // Read without taking the values to itself: they stay shared with their copies.
        for (const Property &property : qAsConst(mValues))
            texts.insert(property.key, valueText(property.key, property.value));
    }
    c.sync(QStringLiteral("props"), texts);
    if (c.isReading()) {
        // Properties held before the reading are discarded, not merged with the stored ones.
        mValues.clear();
        mValues.reserve(texts.size());
        // The map is walked in ascending key order, so plain appending gives the sorted list that
        // lowerBound needs.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            QVariant value = valueFromText(it.key(), it.value());
            if (it.key() == FONT_SIZE) {
                int size = value.toInt();
                c.fitNumber(size, FontSizes::STORED_RANGE);
                value = size;
            }
            mValues.append(Property{it.key(), value});
            // Kept as stored, so that a save loses nothing; never written as CSS.
            if (it.key() == FONT_FAMILY && !isWritableFamily(it.value()))
                LOG_RECORD(LogRecord::Invariant) << "Font family not written as CSS:" << it.value();
        }
    }
}
