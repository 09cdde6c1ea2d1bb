/*
 * Splits old rich text into lines, and lines into runs, and leaves the writing to the virtual
 * emitters. parse() resets output and styles, so a parser can be used again. Each tag updates the
 * shared style map, which run() reads through style(), so a tag has to be read before the run that
 * follows it is written.
 */
#include "VrelkHtmlGenericParser.h"

namespace {

const QString ZQ_TEXT_HEADER = QStringLiteral("<zq_text_04>");
const QString ZQ_LINE_SEPARATOR = QStringLiteral("&#10;");
const QString ZQ_STYLE_LINK = QStringLiteral("lnk");
const QString ZQ_STYLE_LINK_KIND = QStringLiteral("as_lnk");

} // namespace

void VrelkHtmlGenericParser::resetStyle()
{
    mStyle = {{QStringLiteral("f"), QStringLiteral("Arial")},
              {QStringLiteral("s"), QStringLiteral("10")},
              {QStringLiteral("a"), QStringLiteral("left")},
              {QStringLiteral("c"), QStringLiteral("#000000")},
              {QStringLiteral("b"), QStringLiteral("0")},
              {QStringLiteral("i"), QStringLiteral("0")},
              {QStringLiteral("u"), QStringLiteral("0")},
              {QStringLiteral("y"), QStringLiteral("0")},
              {ZQ_STYLE_LINK_KIND, QString()},
              {ZQ_STYLE_LINK, QString()}};
}

bool VrelkHtmlGenericParser::parse(const QString &text)
{
    mOutput = prefix();
    resetStyle();
    if (!text.startsWith(ZQ_TEXT_HEADER))
        return false;
    int pos = ZQ_TEXT_HEADER.size();
    int emptyLines = 0;
    bool hasLine = false;
    for (;;) {
        const int separator = text.indexOf(ZQ_LINE_SEPARATOR, pos);
        const QString line = separator < 0 ? text.mid(pos) : text.mid(pos, separator - pos);
        // Empty lines are only counted here and written when the next line with content comes, so
        // those at the end leave nothing. With A, one empty line and B, the count is 1 and B is
        // preceded by 2 breaks; one empty line before A gives 1 break.
        if (line.isEmpty()) {
            ++emptyLines;
        } else {
            // One break per separator between two lines of text, so that
            // their words do not run together; one per empty line before
            // the first.
            const int breaks = hasLine ? emptyLines + 1 : emptyLines;
            if (breaks > 0)
                mOutput += lineBreaks(breaks);
            emptyLines = 0;
            hasLine = true;
            mOutput += paragraph(parseLine(line));
        }
        if (separator < 0)
            break;
        pos = separator + ZQ_LINE_SEPARATOR.size();
    }
    mOutput += suffix();
    return true;
}

// In "<b=1>Hi<b=0> you", the run "Hi" is written with b at 1 and the run " you" with b at 0.
QString VrelkHtmlGenericParser::parseLine(const QString &line)
{
    QString runs;
    int textStart = 0;
    for (;;) {
        const int lt = line.indexOf(QLatin1Char('<'), textStart);
        if (lt < 0)
            break;
        const int gt = line.indexOf(QLatin1Char('>'), lt);
        // A tag that never closes is text, up to the end of the line.
        if (gt < 0)
            break;
        // Tags next to each other hold no run between them.
        if (lt > textStart)
            runs += takeRun(line.mid(textStart, lt - textStart));
        readTag(line.mid(lt + 1, gt - lt - 1));
        textStart = gt + 1;
    }
    // The rest may be empty, when a tag ends the line. Taking it still clears the link, so a link
    // never reaches the next line.
    return runs + takeRun(line.mid(textStart));
}

QString VrelkHtmlGenericParser::takeRun(const QString &text)
{
    // The run is written first, because it needs the link that is cleared next.
    const QString written = run(text);
    mStyle.insert(ZQ_STYLE_LINK_KIND, QString());
    mStyle.insert(ZQ_STYLE_LINK, QString());
    return written;
}

void VrelkHtmlGenericParser::readTag(const QString &tag)
{
    for (const QString &part : tag.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int equal = part.indexOf(QLatin1Char('='));
        if (equal < 0)
            continue;
        QString value = part.mid(equal + 1);
        // The size check leaves a lone quote as it is, since it would count as both opening and
        // closing.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
            value = value.mid(1, value.size() - 2);
        mStyle.insert(part.left(equal), value);
    }
}
