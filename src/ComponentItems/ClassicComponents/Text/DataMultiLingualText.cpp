/*
 * Converts one language's text between its stored form, the web editor's form and what a page
 * needs. HTML from the editor is cleaned, its styles move into the format record, and its links
 * are then read into the list; going back to an editor view, the formats of one screen are put in
 * again. Links sit in the HTML as Base64 inside href, and one shared expression finds them for
 * reading, for page output and for extraction by index.
 */
#include "DataMultiLingualText.h"

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatHelper.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "SContext.h"
#include "SmtHtmlSanitizer.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &linkExpression()
{
    // The group href spans the whole attribute and cap only its value, so a replacement keeps the
    // tag's other attributes: in <a class="x" href="QUJD"> cap is QUJD. Only values in double
    // quotes match.
    static const QRegularExpression expression(QStringLiteral("<a\\s[^>]*?(?<href>href=\"(?<cap>.*?)\")"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// Replaces the href attribute of every link of the HTML by what the
// replacement makes of its value, in one pass.
template<class Replacement> void replaceLinkHrefs(QString &html, Replacement replacement)
{
    TextFormatHelper::replaceEachMatch(html, linkExpression(), QStringLiteral("href"),
                                       [&replacement](const QRegularExpressionMatch &link, QString &out) {
                                           out.append(replacement(link.captured(QStringLiteral("cap"))));
                                       });
}

// The link an encoded href holds; false when it is not Base64 or does not read.
bool decodeLink(const QString &encoded, EntityLink &link)
{
    // Strict decoding makes a plain address fail at its first character outside the alphabet, such
    // as the colon, instead of being decoded with that character skipped.
    const QByteArray::FromBase64Result bytes =
        QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty href decodes without error to no bytes, hence the separate test.
    return bytes && !bytes.decoded.isEmpty() && link.fromString(QString::fromUtf8(bytes.decoded));
}

} // namespace

QString DataMultiLingualText::htmlForScreen(const ScreenResponsive &screen) const
{
    QString html = mHtml;
    TextFormatHelper::insertFormat(mFormat, screen, html);
    return html;
}

void DataMultiLingualText::setHtmlFromEditor(const ScreenResponsive &screen, const QString &html)
{
    // The order matters: formats are taken from cleaned HTML only, and the links are read from the
    // text as it is finally stored.
    mHtml = sanitized(html);
    TextFormatHelper::extractFormat(mFormat, screen, mHtml);
    rebuildLinks(mHtml);
}

QString DataMultiLingualText::sanitized(const QString &html)
{
    return SmtHtmlSanitizer(SmtHtmlSanitizer::Markup::ClassicText).clean(html);
}

void DataMultiLingualText::rebuildLinks(const QString &html)
{
    mLinks.clear();
    QRegularExpressionMatchIterator it = linkExpression().globalMatch(html);
    while (it.hasNext()) {
        EntityLink link;
        if (decodeLink(it.next().captured(QStringLiteral("cap")), link))
            mLinks.append(link);
    }
}

void DataMultiLingualText::resolveLinks(ItemGenerationContext *context, QString &html)
{
    replaceLinkHrefs(html, [context](const QString &encoded) {
        EntityLink link;
        if (!decodeLink(encoded, link))
            return QStringLiteral("href=\"#\"");
        // The result takes the place of the whole href attribute, so it has to bring its own href.
        LinkHtmlBuilder builder(context->componentContext());
        return builder.attributes(link);
    });
}

void DataMultiLingualText::sync()
{
    DatasMultilingualComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("HTML"), mHtml);
    // A file or a pasted component may come from anyone.
    if (c.isReading())
        mHtml = sanitized(mHtml);
    c.sync(QStringLiteral("Format"), mFormat);
    c.sync(QStringLiteral("links"), mLinks);
}

void extractEncodedLinks(QString &html, QList<QByteArray> &links)
{
    links.clear();
    replaceLinkHrefs(html, [&links](const QString &encoded) {
        if (encoded.isEmpty())
            return QStringLiteral("href=\"\"");
        // The index is the list's size before the append: the first non-empty link becomes
        // href="0" and its bytes land at position 0. Empty hrefs use up no index.
        const QString replacement = QStringLiteral("href=\"%1\"").arg(links.size());
        links.append(QByteArray::fromBase64(encoded.toLatin1()));
        return replacement;
    });
}

void extractEncodedLinksAsDataLinks(QString &html, QList<QByteArray> &links)
{
    extractEncodedLinks(html, links);
    // At least one digit is required, so href="2" becomes data-link="2" while an empty href stays
    // as it is.
    static const QRegularExpression linkIndex(QStringLiteral("href=\"(\\d+)\""));
    html.replace(linkIndex, QStringLiteral("data-link=\"\\1\""));
}
