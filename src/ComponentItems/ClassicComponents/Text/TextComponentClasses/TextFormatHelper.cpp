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

// The attribute itself, not the end of another one's name ("data-class").
const QRegularExpression &classExpression()
{
    static const QRegularExpression expression(QStringLiteral("(?<![\\w-])class=\"(.*?)\""),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

const QRegularExpression &styleExpression()
{
    static const QRegularExpression expression(QStringLiteral("(?<![\\w-])style=\"(.*?)\""),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// Removes the matched attribute and the blank before it from the tag, so
// that storing a text again and again never piles up blanks.
void removeAttribute(QString &tag, const QRegularExpressionMatch &match)
{
    if (!match.hasMatch())
        return;
    int start = match.capturedStart();
    if (start > 0 && tag.at(start - 1).isSpace())
        --start;
    tag.remove(start, match.capturedEnd() - start);
}

// Rewrites every span tag of the HTML with the rewrite's answer, copying the
// text between tags once.
template<class Rewrite> void rewriteSpans(QString &html, Rewrite rewrite)
{
    QString result;
    result.reserve(html.size() + html.size() / 4);
    int copied = 0;
    QRegularExpressionMatchIterator it = spanExpression().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch span = it.next();
        result.append(html.midRef(copied, span.capturedStart() - copied));
        result.append(rewrite(span.captured()));
        copied = span.capturedEnd();
    }
    if (copied == 0)
        return;
    result.append(html.midRef(copied));
    html = result;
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
    rewriteSpans(html, [&](const QString &tag) {
        const QRegularExpressionMatch classMatch = classExpression().match(tag);
        if (!classMatch.hasMatch())
            return tag;
        QString formatClass;
        QString otherClass;
        if (!classParsing(classMatch.captured(1), formatClass, otherClass))
            return tag;
        QStringList classes;
        QString style;
        if (!formatClass.isEmpty()) {
            const TextFormatClass key(formatClass);
            if (format.hasClass(key)) {
                const TextFormatScreens screens = format.value(key);
                const FormatTextProperties properties = screens.value(screen);
                if (!properties.isEmpty()) {
                    style = styleAttribute(properties);
                    // The class stays while other screens still need it.
                    if (screens.screens().size() > 1)
                        classes << formatClass;
                } else {
                    classes << formatClass;
                }
            } else {
                LOG_RECORD(LogRecord::Invariant) << "Class trouvee ne correspondant à aucun style" << tag;
            }
        }
        if (!otherClass.isEmpty())
            classes << otherClass;
        QString attributes = QStringLiteral("class=\"%1\"").arg(classes.join(QLatin1Char(' ')));
        if (!style.isEmpty())
            attributes += QLatin1Char(' ') + style;
        QString rewritten = tag;
        rewritten.replace(classMatch.capturedStart(), classMatch.capturedLength(), attributes);
        return rewritten;
    });
}

void TextFormatHelper::extractFormat(TextFormat &format, const ScreenResponsive &screen, QString &html)
{
    format.removeScreen(screen);
    const TextFormat old = format;
    format.clear();
    rewriteSpans(html, [&](const QString &tag) {
        const QRegularExpressionMatch classMatch = classExpression().match(tag);
        const QRegularExpressionMatch styleMatch = styleExpression().match(tag);
        if (!classMatch.hasMatch() && !styleMatch.hasMatch())
            return tag;
        const QString classValue = classMatch.captured(1);
        const QString styleValue = styleMatch.captured(1);
        QString formatClass;
        QString otherClass;
        if (!classParsing(classValue, formatClass, otherClass)) {
            // The span stays as it is, and so do the formats its classes
            // name: its other screens keep them.
            for (const QString &name : classValue.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const TextFormatClass kept(name);
                if (old.hasClass(kept))
                    format.screensOf(kept) = old.value(kept);
            }
            return tag;
        }
        QStringList classes;
        if (!formatClass.isEmpty() || !styleValue.isEmpty()) {
            const TextFormatClass fresh{QString()};
            TextFormatScreens &screens = format.screensOf(fresh);
            if (!formatClass.isEmpty())
                screens = old.value(TextFormatClass(formatClass));
            if (!styleValue.isEmpty()) {
                FormatTextProperties properties;
                extractTextFormatClassProperties(styleValue, properties);
                format.setProperties(fresh, screen, properties);
            }
            classes << fresh.name();
        }
        if (!otherClass.isEmpty())
            classes << otherClass;
        // Both attributes go, the later one first so that the earlier
        // position still holds; only the tag name then receives the classes.
        QString rewritten = tag;
        const bool classFirst =
            !styleMatch.hasMatch() ||
            (classMatch.hasMatch() && classMatch.capturedStart() < styleMatch.capturedStart());
        const QRegularExpressionMatch &first = classFirst ? classMatch : styleMatch;
        const QRegularExpressionMatch &second = classFirst ? styleMatch : classMatch;
        removeAttribute(rewritten, second);
        removeAttribute(rewritten, first);
        rewritten.insert(int(qstrlen("<span")),
                         QStringLiteral(" class=\"%1\"").arg(classes.join(QLatin1Char(' '))));
        return rewritten;
    });
    format.removeEmptyClasses();
}

QString TextFormatHelper::styleAttribute(const FormatTextProperties &properties)
{
    return QStringLiteral("style=\"%1\"").arg(properties.toCssString());
}
