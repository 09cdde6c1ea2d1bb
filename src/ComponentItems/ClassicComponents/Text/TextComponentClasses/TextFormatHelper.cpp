#include "TextFormatHelper.h"

#include "LogRecord.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// One attribute of a tag: its whole text (name="value") and its value.
struct Attribute
{
    int start = -1;
    int end = -1;
    int valueStart = -1;
    int valueEnd = -1;

    bool found() const { return start >= 0; }
    QStringView value(QStringView tag) const
    {
        return found() ? tag.mid(valueStart, valueEnd - valueStart) : QStringView();
    }
};

// Whether the text is the name in any case: the name is in lower case
// ASCII letters, and case folding also takes the long s for an s.
bool isNameInAnyCase(QStringView text, QLatin1String name)
{
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const char16_t wanted = char16_t(name.at(i).unicode());
        const bool isUpper = c >= u'A' && c <= u'Z';
        if (c != wanted && !(isUpper && (c | 0x20) == wanted) && !(c == u'\u017F' && wanted == u's'))
            return false;
    }
    return true;
}

bool endsTagName(QChar c)
{
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('>');
}

bool endsAttributeName(QChar c)
{
    return endsTagName(c) || c == QLatin1Char('=');
}

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    return from;
}

// The first attribute of the name (in lower case) in the tag, the name in
// any case, found when its value is written name="value". The attributes
// are read in order as a browser reads them, each after the end of the
// one before: what looks like an attribute inside another's value is none,
// and no two attributes overlap.
Attribute findAttribute(QStringView tag, QLatin1String name)
{
    qsizetype i = 1;
    while (i < tag.size() && !endsTagName(tag.at(i)))
        ++i;
    while (i < tag.size()) {
        const QChar c = tag.at(i);
        if (c == QLatin1Char('>'))
            break;
        if (c.isSpace() || c == QLatin1Char('/')) {
            ++i;
            continue;
        }
        // A name may start with "=".
        const qsizetype nameStart = i++;
        while (i < tag.size() && !endsAttributeName(tag.at(i)))
            ++i;
        const QStringView attributeName = tag.mid(nameStart, i - nameStart);
        const bool wanted = attributeName.size() == name.size() && isNameInAnyCase(attributeName, name);
        qsizetype next = skipBlanks(tag, i);
        if (next == tag.size() || tag.at(next) != QLatin1Char('=')) {
            if (wanted)
                return Attribute();
            i = next;
            continue;
        }
        next = skipBlanks(tag, next + 1);
        Attribute attribute;
        if (next < tag.size() && (tag.at(next) == QLatin1Char('"') || tag.at(next) == QLatin1Char('\''))) {
            const qsizetype valueEnd = tag.indexOf(tag.at(next), next + 1);
            // A value left open runs past the tag: nothing after it is an attribute.
            if (valueEnd < 0)
                return Attribute();
            if (tag.at(next) == QLatin1Char('"'))
                attribute = Attribute{int(nameStart), int(valueEnd + 1), int(next + 1), int(valueEnd)};
            i = valueEnd + 1;
        } else {
            while (next < tag.size() && !tag.at(next).isSpace() && tag.at(next) != QLatin1Char('>'))
                ++next;
            i = next;
        }
        if (wanted)
            return attribute;
    }
    return Attribute();
}

const QLatin1String CLASS_NAME("class");
const QLatin1String STYLE_NAME("style");
const QLatin1String CLASS_ATTRIBUTE("class=\"");
const QLatin1String STYLE_ATTRIBUTE("style=\"");
const QLatin1String SPAN_START("<span");

// Appends the tag from the given position on without the attributes (each
// with the blank before it, so that storing a text again and again never
// piles up blanks). The attributes are findAttribute's: they lie after the
// tag's name and never overlap.
void appendWithout(QString &out, QStringView tag, int from, Attribute first, Attribute second)
{
    if (second.found() && (!first.found() || second.start < first.start))
        std::swap(first, second);
    int copied = from;
    for (const Attribute &attribute : {first, second}) {
        if (!attribute.found())
            continue;
        int start = attribute.start;
        if (start > copied && tag.at(start - 1).isSpace())
            --start;
        out.append(tag.mid(copied, start - copied));
        copied = attribute.end;
    }
    out.append(tag.mid(copied));
}

// Whether the text at the position starts a span tag: "<span" in any case,
// also with the long s that case folding takes for an s, and the end of the
// tag's name (the text holds a character after "<span").
bool startsSpan(const QChar *text)
{
    const char16_t s = text[1].unicode();
    return (s == u's' || s == u'S' || s == u'\u017F') && (text[2].unicode() | 0x20) == u'p' &&
           (text[3].unicode() | 0x20) == u'a' && (text[4].unicode() | 0x20) == u'n' && endsTagName(text[5]);
}

// Rewrites every span tag of the HTML in one pass: rewrite(tag, out) appends
// the new tag. A span tag runs from "<span" (any case) to the first ">",
// within one line. The new HTML is given room for the expected size.
template<class Rewrite> void rewriteSpans(QString &html, int expectedSize, Rewrite rewrite)
{
    const QChar *text = html.constData();
    const int size = html.size();
    QString result;
    int copied = 0;
    int from = 0;
    while (true) {
        const int start = html.indexOf(QLatin1Char('<'), from);
        if (start < 0 || start + SPAN_START.size() >= size)
            break;
        if (!startsSpan(text + start)) {
            from = start + 1;
            continue;
        }
        int end = start + SPAN_START.size();
        while (end < size && text[end] != QLatin1Char('>') && text[end] != QLatin1Char('\n'))
            ++end;
        if (end == size)
            break;
        if (text[end] == QLatin1Char('\n')) {
            // No tag can start before the line ends.
            from = end + 1;
            continue;
        }
        ++end;
        if (copied == 0)
            result.reserve(expectedSize);
        result.append(QStringView(text + copied, start - copied));
        rewrite(QStringView(text + start, end - start), result);
        copied = end;
        from = end;
    }
    if (copied == 0)
        return;
    result.append(QStringView(text + copied, size - copied));
    html = std::move(result);
}

// The classes of a format by name, for the lookups of one pass over its
// HTML: open addressing over the hashes of the names.
template<class Entries> class NameIndex
{
public:
    explicit NameIndex(const Entries &entries) : mEntries(entries)
    {
        size_t capacity = 2;
        while (capacity < entries.size() * 2)
            capacity *= 2;
        mMask = capacity - 1;
        mSlots.assign(capacity, Slot());
        for (size_t i = 0; i < entries.size(); ++i) {
            const uint hash = qHash(QStringView(entries[i]->formatClass.name()));
            size_t slot = hash & mMask;
            while (mSlots[slot].entry >= 0)
                slot = (slot + 1) & mMask;
            mSlots[slot] = Slot{hash, int(i)};
        }
    }

    // The class's entry; null when missing.
    typename Entries::value_type::pointer find(QStringView name) const
    {
        const uint hash = qHash(name);
        for (size_t slot = hash & mMask; mSlots[slot].entry >= 0; slot = (slot + 1) & mMask) {
            if (mSlots[slot].hash != hash)
                continue;
            const auto entry = mEntries[size_t(mSlots[slot].entry)].get();
            if (QtPrivate::compareStrings(entry->formatClass.name(), name, Qt::CaseSensitive) == 0)
                return entry;
        }
        return nullptr;
    }

private:
    struct Slot
    {
        uint hash = 0;
        int entry = -1;
    };
    const Entries &mEntries;
    std::vector<Slot> mSlots;
    size_t mMask = 0;
};

// classParsing over a part of a text.
bool parseClasses(QStringView value, QStringView &formatClass, QStringView &otherClass)
{
    formatClass = QStringView();
    otherClass = QStringView();
    if (value.isEmpty())
        return true;
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        if (value.startsWith(TextFormatClass::prefix()))
            formatClass = value;
        else
            otherClass = value;
        return true;
    }
    if (value.indexOf(QLatin1Char(' '), blank + 1) < 0) {
        const QStringView first = value.left(blank);
        const QStringView second = value.mid(blank + 1);
        const QLatin1String mark("zqis");
        const bool firstIsFormat = first.contains(mark);
        if (firstIsFormat != second.contains(mark)) {
            formatClass = firstIsFormat ? first : second;
            otherClass = firstIsFormat ? second : first;
            return true;
        }
        LOG_RECORD(LogRecord::Invariant) << "Problem extract classes format inline";
        return false;
    }
    LOG_RECORD(LogRecord::Invariant) << "Problem nb de classes dans span";
    return false;
}

// Whether simplified() would leave the text as it is.
bool isSimplified(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSpace())
            continue;
        if (c != QLatin1Char(' ') || i == 0 || i + 1 == text.size() || text.at(i + 1).isSpace())
            return false;
    }
    return true;
}

// The key of a CSS property name (as stringToCssKey gives it).
int cssKey(QStringView name)
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> list;
        for (int key = FormatTextProperties::FONT_WEIGHT; key <= FormatTextProperties::FONT_COLOR; ++key)
            list.push_back(FormatTextProperties::propKeyToCss(key).toLatin1());
        return list;
    }();
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return FormatTextProperties::stringToCssKey(name.toString());
    }
    // ASCII only: folding its case is all a case-insensitive comparison does.
    for (size_t i = 0; i < names.size(); ++i) {
        const QLatin1String css(names[i]);
        if (name.size() == css.size() && isNameInAnyCase(name, css))
            return FormatTextProperties::FONT_WEIGHT + int(i);
    }
    return 0;
}

// extractTextFormatClassProperties over a part of a text; false when a
// declaration was logged as bad. Each value is read from the scratch text,
// whose room serves again and again.
bool readDeclarations(QStringView value, FormatTextProperties &properties, QString &scratch)
{
    properties = FormatTextProperties();
    bool clean = true;
    QString simplified;
    if (!isSimplified(value)) {
        simplified = value.toString().simplified();
        value = simplified;
    }
    qsizetype from = 0;
    while (from <= value.size()) {
        qsizetype end = value.indexOf(QLatin1Char(';'), from);
        if (end < 0)
            end = value.size();
        const QStringView declaration = value.mid(from, end - from);
        from = end + 1;
        if (declaration.isEmpty())
            continue;
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0 || declaration.indexOf(QLatin1Char(':'), colon + 1) >= 0) {
            LOG_RECORD(LogRecord::Invariant) << "MISFORMAT";
            clean = false;
            continue;
        }
        const QStringView name = declaration.left(colon).trimmed();
        const QStringView text = declaration.mid(colon + 1).trimmed();
        if (name.isEmpty() || text.isEmpty()) {
            LOG_RECORD(LogRecord::Invariant) << "EMPTY PROP OR VALUE";
            clean = false;
            continue;
        }
        // Declarations of other properties than fonts are not kept.
        const int key = cssKey(name);
        if (key == 0)
            continue;
        scratch.resize(int(text.size()));
        std::copy(text.begin(), text.end(), scratch.begin());
        QVariant read;
        if (FormatTextProperties::determineProbableProperty(key, scratch, read) > 0)
            properties.setValue(key, read);
    }
    return clean;
}

// The properties of the style attribute values of one HTML: the spans of a
// text repeat the same few styles, so each is read once. A style with a bad
// declaration is read (and logged) each time it comes.
class StyleReader
{
public:
    FormatTextProperties read(QStringView style)
    {
        const auto known = mRead.constFind(style);
        if (known != mRead.cend())
            return known.value();
        FormatTextProperties properties;
        if (readDeclarations(style, properties, mScratch))
            mRead.insert(style, properties);
        return properties;
    }

private:
    QHash<QStringView, FormatTextProperties> mRead;
    QString mScratch;
};

// Appends the class attribute value: the format class, then the other class.
void appendClasses(QString &out, QStringView formatClass, QStringView otherClass)
{
    out.append(formatClass);
    if (!otherClass.isEmpty()) {
        if (!formatClass.isEmpty())
            out.append(QLatin1Char(' '));
        out.append(otherClass);
    }
}

// A name no class of the text has: the prefix and the number, padded to the
// width, so that the names of one store sort in the order they were made.
QString numberedName(const QString &prefix, int number, int width)
{
    QString name(prefix.size() + width, Qt::Uninitialized);
    QChar *data = name.data();
    std::copy(prefix.constBegin(), prefix.constEnd(), data);
    for (int i = name.size() - 1; i >= prefix.size(); --i) {
        const int digit = number % 36;
        data[i] = QLatin1Char(char(digit < 10 ? '0' + digit : 'a' + digit - 10));
        number /= 36;
    }
    return name;
}

} // namespace

bool TextFormatHelper::classParsing(const QString &value, QString &formatClass, QString &otherClass)
{
    QStringView format;
    QStringView other;
    const bool parsed = parseClasses(value, format, other);
    formatClass = format.toString();
    otherClass = other.toString();
    return parsed;
}

void TextFormatHelper::extractTextFormatClassProperties(const QString &value,
                                                        FormatTextProperties &properties)
{
    QString scratch;
    readDeclarations(value, properties, scratch);
}

void TextFormatHelper::insertFormat(const TextFormat &format, const ScreenResponsive &screen, QString &html)
{
    const NameIndex<TextFormat::Entries> classes(format.mEntries);
    // Each style makes its span longer.
    rewriteSpans(html, html.size() * 2, [&](QStringView tag, QString &out) {
        const Attribute classAttribute = findAttribute(tag, CLASS_NAME);
        QStringView formatClass;
        QStringView otherClass;
        if (!classAttribute.found() || !parseClasses(classAttribute.value(tag), formatClass, otherClass)) {
            out.append(tag);
            return;
        }
        bool keepsClass = false;
        const FormatTextProperties *properties = nullptr;
        if (!formatClass.isEmpty()) {
            if (const TextFormat::Entry *entry = classes.find(formatClass)) {
                const TextFormatScreens *screens = &entry->screens;
                properties = screens->find(screen);
                if (properties && properties->isEmpty())
                    properties = nullptr;
                // The class stays while other screens still need it.
                keepsClass = !properties || screens->count() > 1;
            } else {
                LOG_RECORD(LogRecord::Invariant)
                    << "Class trouvee ne correspondant à aucun style" << tag.toString();
            }
        }
        out.append(tag.left(classAttribute.start));
        out.append(CLASS_ATTRIBUTE);
        appendClasses(out, keepsClass ? formatClass : QStringView(), otherClass);
        out.append(QLatin1Char('"'));
        if (properties) {
            out.append(QLatin1Char(' '));
            out.append(STYLE_ATTRIBUTE);
            properties->appendCssString(out);
            out.append(QLatin1Char('"'));
        }
        out.append(tag.mid(classAttribute.end));
    });
}

void TextFormatHelper::extractFormat(TextFormat &format, const ScreenResponsive &screen, QString &html)
{
    // The old classes are looked up by the spans that name them; each span
    // takes a copy without the screen, which its style then gives again.
    const TextFormat::Entries old = std::move(format.mEntries);
    format.mEntries.clear();
    const NameIndex<TextFormat::Entries> oldClasses(old);
    // The old screens of the class, without the screen unless the span's
    // style gives it again under the same key.
    const auto previous = [&](QStringView name, bool restyled) {
        const TextFormat::Entry *entry = oldClasses.find(name);
        TextFormatScreens screens = entry ? entry->screens : TextFormatScreens();
        if (!restyled || !screens.holdsKey(screen))
            screens.dropScreen(screen);
        return screens;
    };
    // Fresh names for this store: one new uid, numbered per class. A text
    // has fewer spans than characters.
    const QString freshPrefix = TextFormatClass(QString()).name() + QLatin1Char('-');
    int freshWidth = 1;
    for (int count = html.size(); count >= 36; count /= 36)
        ++freshWidth;
    int freshCount = 0;
    StyleReader styles;
    rewriteSpans(html, html.size() + html.size() / 2, [&](QStringView tag, QString &out) {
        const Attribute classAttribute = findAttribute(tag, CLASS_NAME);
        const Attribute styleAttribute = findAttribute(tag, STYLE_NAME);
        if (!classAttribute.found() && !styleAttribute.found()) {
            out.append(tag);
            return;
        }
        const QStringView classValue = classAttribute.value(tag);
        const QStringView styleValue = styleAttribute.value(tag);
        QStringView formatClass;
        QStringView otherClass;
        if (!parseClasses(classValue, formatClass, otherClass)) {
            // The span stays as it is, and so do the formats its classes
            // name: its other screens keep them.
            for (const QStringView name : classValue.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (oldClasses.find(name))
                    format.screensOf(TextFormatClass(name.toString())) = previous(name, false);
            }
            out.append(tag);
            return;
        }
        QString freshName;
        if (!formatClass.isEmpty() || !styleValue.isEmpty()) {
            freshName = numberedName(freshPrefix, freshCount++, freshWidth);
            TextFormatScreens &screens = format.screensOf(TextFormatClass(freshName));
            if (!formatClass.isEmpty())
                screens = previous(formatClass, !styleValue.isEmpty());
            if (!styleValue.isEmpty())
                screens.setScreenProperties(screen, styles.read(styleValue));
        }
        // Only the tag name receives the classes.
        out.append(tag.left(SPAN_START.size()));
        out.append(QLatin1String(" class=\""));
        appendClasses(out, freshName, otherClass);
        out.append(QLatin1Char('"'));
        appendWithout(out, tag, SPAN_START.size(), classAttribute, styleAttribute);
    });
    format.removeEmptyClasses();
}

QString TextFormatHelper::styleAttribute(const FormatTextProperties &properties)
{
    return QStringLiteral("style=\"%1\"").arg(properties.toCssString());
}
