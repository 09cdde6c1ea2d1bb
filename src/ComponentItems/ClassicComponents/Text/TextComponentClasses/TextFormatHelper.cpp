#include "TextFormatHelper.h"

#include "LogRecord.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &spanExpression()
{
    static const QRegularExpression expression(QStringLiteral("<span.*?>"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// One attribute of a tag: its whole text (name="value") and its value.
struct Attribute
{
    int start = -1;
    int end = -1;
    int valueStart = -1;
    int valueEnd = -1;

    bool found() const { return start >= 0; }
    QStringRef text(const QString &tag) const { return tag.midRef(start, end - start); }
    QString value(const QString &tag) const
    {
        return found() ? tag.mid(valueStart, valueEnd - valueStart) : QString();
    }
};

// The first name="value" attribute of the tag, any case; the attribute
// itself, not the end of another one's name ("data-class"). The value ends
// at the next quote on the same line.
Attribute shifted(Attribute attribute, int offset)
{
    if (!attribute.found())
        return attribute;
    attribute.start -= offset;
    attribute.end -= offset;
    attribute.valueStart -= offset;
    attribute.valueEnd -= offset;
    return attribute;
}

Attribute findAttribute(const QString &tag, QLatin1String name)
{
    int from = 0;
    while (true) {
        const int position = tag.indexOf(name, from, Qt::CaseInsensitive);
        if (position < 0)
            return Attribute();
        from = position + 1;
        if (position > 0) {
            const QChar before = tag.at(position - 1);
            if (before.isLetterOrNumber() || before == QLatin1Char('_') || before == QLatin1Char('-'))
                continue;
        }
        const int valueStart = position + name.size();
        const int valueEnd = tag.indexOf(QLatin1Char('"'), valueStart);
        if (valueEnd < 0)
            return Attribute();
        const int lineEnd = tag.indexOf(QLatin1Char('\n'), valueStart);
        if (lineEnd >= 0 && lineEnd < valueEnd)
            continue;
        return Attribute{position, valueEnd + 1, valueStart, valueEnd};
    }
}

const QLatin1String CLASS_ATTRIBUTE("class=\"");
const QLatin1String STYLE_ATTRIBUTE("style=\"");

// Appends the tag without the attributes (each with the blank before it,
// so that storing a text again and again never piles up blanks).
void appendWithout(QString &out, const QString &tag, Attribute first, Attribute second)
{
    if (second.found() && (!first.found() || second.start < first.start))
        std::swap(first, second);
    int copied = 0;
    for (const Attribute &attribute : {first, second}) {
        if (!attribute.found())
            continue;
        int start = attribute.start;
        if (start > copied && tag.at(start - 1).isSpace())
            --start;
        out.append(tag.midRef(copied, start - copied));
        copied = attribute.end;
    }
    out.append(tag.midRef(copied));
}

// Rewrites every span tag of the HTML: the rewrite appends the new tag.
template<class Rewrite> void rewriteSpans(QString &html, Rewrite rewrite)
{
    TextFormatHelper::replaceEachMatch(
        html, spanExpression(), QString(),
        [&rewrite](const QRegularExpressionMatch &span, QString &out) { rewrite(span.captured(), out); });
}

} // namespace

bool TextFormatHelper::classParsing(const QString &value, QString &formatClass, QString &otherClass)
{
    formatClass.clear();
    otherClass.clear();
    if (value.isEmpty())
        return true;
    QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() == 1) {
        if (value.startsWith(TextFormatClass::prefix()))
            formatClass = value;
        else
            otherClass = value;
        return true;
    }
    if (parts.size() == 2) {
        QStringList formatParts;
        for (const QString &part : qAsConst(parts)) {
            if (part.contains(QLatin1String("zqis")))
                formatParts << part;
        }
        if (formatParts.size() == 1) {
            formatClass = formatParts.first();
            parts.removeAll(formatClass);
            if (!parts.isEmpty())
                otherClass = parts.first();
            return true;
        }
        LOG_RECORD(LogRecord::Invariant) << "Problem extract classes format inline";
        return false;
    }
    LOG_RECORD(LogRecord::Invariant) << "Problem nb de classes dans span";
    return false;
}

void TextFormatHelper::extractTextFormatClassProperties(const QString &value,
                                                        FormatTextProperties &properties)
{
    properties = FormatTextProperties();
    const QStringList declarations = value.simplified().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &declaration : declarations) {
        const QStringList parts = declaration.split(QLatin1Char(':'));
        if (parts.size() != 2) {
            LOG_RECORD(LogRecord::Invariant) << "MISFORMAT";
            continue;
        }
        const QString name = parts.at(0).trimmed();
        const QString text = parts.at(1).trimmed();
        if (name.isEmpty() || text.isEmpty()) {
            LOG_RECORD(LogRecord::Invariant) << "EMPTY PROP OR VALUE";
            continue;
        }
        QVariant read;
        const int key = FormatTextProperties::determineProbableProperty(
            FormatTextProperties::stringToCssKey(name), text, read);
        // Declarations of other properties than fonts are not kept.
        if (key > 0)
            properties.setValue(key, read);
    }
}

void TextFormatHelper::insertFormat(const TextFormat &format, const ScreenResponsive &screen, QString &html)
{
    rewriteSpans(html, [&](const QString &tag, QString &out) {
        const Attribute classAttribute = findAttribute(tag, CLASS_ATTRIBUTE);
        QString formatClass;
        QString otherClass;
        if (!classAttribute.found() || !classParsing(classAttribute.value(tag), formatClass, otherClass)) {
            out.append(tag);
            return;
        }
        QString classes;
        QString style;
        if (!formatClass.isEmpty()) {
            const TextFormatScreens *screens = format.find(TextFormatClass(formatClass));
            if (screens) {
                const FormatTextProperties properties = screens->value(screen);
                if (!properties.isEmpty()) {
                    style = styleAttribute(properties);
                    // The class stays while other screens still need it.
                    if (screens->count() > 1)
                        classes = formatClass;
                } else {
                    classes = formatClass;
                }
            } else {
                LOG_RECORD(LogRecord::Invariant) << "Class trouvee ne correspondant à aucun style" << tag;
            }
        }
        if (!otherClass.isEmpty())
            classes += (classes.isEmpty() ? QString() : QStringLiteral(" ")) + otherClass;
        out.append(tag.midRef(0, classAttribute.start));
        out.append(CLASS_ATTRIBUTE);
        out.append(classes);
        out.append(QLatin1Char('"'));
        if (!style.isEmpty()) {
            out.append(QLatin1Char(' '));
            out.append(style);
        }
        out.append(tag.midRef(classAttribute.end));
    });
}

void TextFormatHelper::extractFormat(TextFormat &format, const ScreenResponsive &screen, QString &html)
{
    // The old format takes the classes over (no copy), then loses the screen.
    TextFormat old = format;
    format.clear();
    old.removeScreen(screen);
    // Fresh names for this store: one new uid, numbered per class.
    const QString freshPrefix = TextFormatClass(QString()).name() + QLatin1Char('-');
    int freshCount = 0;
    rewriteSpans(html, [&](const QString &tag, QString &out) {
        const Attribute classAttribute = findAttribute(tag, CLASS_ATTRIBUTE);
        const Attribute styleAttribute = findAttribute(tag, STYLE_ATTRIBUTE);
        if (!classAttribute.found() && !styleAttribute.found()) {
            out.append(tag);
            return;
        }
        const QString classValue = classAttribute.value(tag);
        const QString styleValue = styleAttribute.value(tag);
        QString formatClass;
        QString otherClass;
        if (!classParsing(classValue, formatClass, otherClass)) {
            // The span stays as it is, and so do the formats its classes
            // name: its other screens keep them.
            for (const QString &name : classValue.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const TextFormatClass kept(name);
                if (const TextFormatScreens *screens = old.find(kept))
                    format.screensOf(kept) = *screens;
            }
            out.append(tag);
            return;
        }
        QString classes;
        if (!formatClass.isEmpty() || !styleValue.isEmpty()) {
            const TextFormatClass fresh(freshPrefix + QString::number(freshCount++, 36));
            TextFormatScreens &screens = format.screensOf(fresh);
            if (!formatClass.isEmpty()) {
                if (const TextFormatScreens *previous = old.find(TextFormatClass(formatClass)))
                    screens = *previous;
            }
            if (!styleValue.isEmpty()) {
                FormatTextProperties properties;
                extractTextFormatClassProperties(styleValue, properties);
                screens.setScreenProperties(screen, properties);
            }
            classes = fresh.name();
        }
        if (!otherClass.isEmpty())
            classes += (classes.isEmpty() ? QString() : QStringLiteral(" ")) + otherClass;
        // Only the tag name receives the classes.
        const int nameEnd = int(qstrlen("<span"));
        out.append(tag.midRef(0, nameEnd));
        out.append(QStringLiteral(" class=\""));
        out.append(classes);
        out.append(QLatin1Char('"'));
        appendWithout(out, tag.mid(nameEnd), shifted(classAttribute, nameEnd),
                      shifted(styleAttribute, nameEnd));
    });
    format.removeEmptyClasses();
}

QString TextFormatHelper::styleAttribute(const FormatTextProperties &properties)
{
    return QStringLiteral("style=\"%1\"").arg(properties.toCssString());
}
