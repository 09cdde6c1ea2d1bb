/*
 * Turns the context's text and styles into an HTML body, CSS rules and page data. The void
 * generate methods append to the string given to setOutput, while the const methods return their
 * result and leave that string alone. Body and rules meet only through class names built from the
 * item number and the block's index or shared style, so both must be generated with the same item
 * number and the same styles. Block styles are read through blockStyle, which lets deported styles
 * replace the blocks' own.
 */
#include "SmtHTMLGeneration.h"

#include "HTMLUtils.h"
#include "SmtContext.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtHtmlSanitizer.h"
#include "SmtParagraphStyleWrapper.h"
#include "SmtStyleContainer.h"
#include "SmtStyleMgr.h"
#include "SmtTextContainerData.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"

#include <QSet>
#include <QUrl>

SmtHTMLGeneration::SmtHTMLGeneration(const SmtContext &context, int itemNumber)
    : mContext(context), mItemNumber(itemNumber)
{}

// With deported styles this can differ from the number of blocks in the current text: 4 styles
// over a text of 2 blocks still give 4 rounds in the style loops.
int SmtHTMLGeneration::styledBlockCount() const
{
    if (mContext.deportedBlockStyles)
        return mContext.deportedBlockStyles->count();
    return mContext.textContainer ? mContext.textContainer->blockCount() : 0;
}

const SmtStyleWrapper &SmtHTMLGeneration::blockStyle(int index) const
{
    // Static, so the reference returned for a block without a style stays valid after the call.
    static const SmtStyleWrapper none;
    const SmtStyleWrapper *wrapper = mContext.blockStyleWrapper(index);
    return wrapper ? *wrapper : none;
}

QString SmtHTMLGeneration::wrapClass(int itemNumber)
{
    return QStringLiteral("trvo-smt-%1").arg(itemNumber);
}

void SmtHTMLGeneration::append(const QString &text)
{
    // Without an output the text is silently dropped.
    if (mOutput)
        *mOutput += text;
}

QString SmtHTMLGeneration::blockHtml(const SmtTextBlockData &block) const
{
    // A block with no entry in the language gives an empty fragment; the callers still write its
    // element or array slot, so positions keep matching block indexes.
    const SmtTextTranslatableItem *found = block.datas().find(mContext.langCode);
    if (!found)
        return QString();
    const SmtTextTranslatableItem &text = *found;
    // Plain text is turned into HTML first, so both sources pass through the same sanitizer below.
    const QString source =
        text.html().isEmpty() ? SmtTextTranslatableItem::htmlOfPlainText(text.toPlainText()) : text.html();
    const QList<QByteArray> &links = text.linkDatas();
    return SmtHtmlSanitizer().write(source, [&](int index) -> QString {
        // The index comes from the markup and is never negative here, but may exceed the list:
        // with 2 links, index 5 returns an empty string, and the sanitizer then leaves out the
        // link element and keeps its content.
        if (index >= links.size() || !mContext.linkHtmlCallback)
            return QString();
        return mContext.linkHtmlCallback(links.at(index), mContext.generationContext);
    });
}

void SmtHTMLGeneration::generateHtmlBody()
{
    append(QStringLiteral("<div class='trvo-smt-txt-wrap %1'>").arg(wrapClass(mItemNumber)));
    if (mContext.textContainer) {
        const QList<SmtTextBlockData> &blocks = mContext.textContainer->blocks();
        for (int i = 0; i < blocks.size(); ++i) {
            // The per-screen selectors are built from this same blockClass call, which is what
            // makes them match the element.
            QString classes =
                QStringLiteral("trvo-smt-blk ") + SmtStyleMgr::blockClass(mItemNumber, i, blockStyle(i));
            // Both conditions are needed: a page never gets the class even if an index was set,
            // and -1 equals no block index.
            if (mInternal && i == mBlinkingBlock)
                classes += QStringLiteral(" trvo-smt-blink");
            // The two-argument arg fills both markers in one pass, so a "%1" typed in the text is
            // not taken for a marker.
            append(QStringLiteral("<div class='%1'>%2</div>").arg(classes, blockHtml(blocks.at(i))));
        }
    }
    append(QStringLiteral("</div>"));
}

void SmtHTMLGeneration::generateLocalStyles()
{
    const SmtParagraphStyleWrapper *paragraphWrapper = mContext.currentParagraphStyleWrapper();
    // Null means there is neither a deported paragraph style nor a text container; nothing is
    // written then, not even rules for deported block styles.
    if (!paragraphWrapper)
        return;
    const SmtParagraphStyle &paragraph = paragraphWrapper->paragraphStyle();
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    // Keeps the index inside the array: -1 becomes 0 (left) and 7 becomes 3 (justify).
    const int align = qBound(0, static_cast<int>(paragraph.align()), 3);
    QString screenKey = mContext.screenKey;
    // Without a screen of its own the context falls back to the first one listed, so the margin is
    // looked up for a known screen when there is one.
    if (screenKey.isEmpty() && !mContext.screens.isEmpty())
        screenKey = mContext.screens.first().key;
    const int margin = paragraph.margin().computedValue(screenKey, SmtStyleText::DEFAULT_MARGIN_VALUE);
    QString wrap =
        QStringLiteral("text-align:%1;margin:%2px;").arg(QLatin1String(alignments[align])).arg(margin);
    // Any value other than 1 or 2 adds no declaration, leaving the wrap to its parent's alignment.
    const int vAlign = paragraph.currentVaLignNoResponsive();
    if (vAlign == 1)
        wrap += QStringLiteral("align-self:center;");
    else if (vAlign == 2)
        wrap += QStringLiteral("align-self:flex-end;");
    append(QStringLiteral(".%1{%2}\n").arg(wrapClass(mItemNumber), wrap));
    for (int i = 0; i < styledBlockCount(); ++i) {
        const SmtStyleWrapper &wrapper = blockStyle(i);
        // Rules of shared styles come from generateGlobalStyles or generateUsedSharedStyles; the
        // index still advances, so local class names keep the block's position.
        if (wrapper.isSharedStyle())
            continue;
        append(
            QStringLiteral(".%1{%2}\n")
                .arg(SmtStyleMgr::localStyleClass(mItemNumber, i), wrapper.localStyle().cssDeclarations()));
    }
}

void SmtHTMLGeneration::generateGlobalStyles()
{
    // Covers the container's shared styles without looking at the text's blocks.
    if (mContext.styleContainer)
        append(SmtStyleMgr::globalStylesCss(*mContext.styleContainer));
}

void SmtHTMLGeneration::generateUsedSharedStyles()
{
    QSet<QString> written;
    for (int i = 0; i < styledBlockCount(); ++i) {
        const SmtStyleWrapper &wrapper = blockStyle(i);
        // Blocks using shared styles A, A and B give two rules: the second A is found in the set.
        if (!wrapper.isSharedStyle() || written.contains(wrapper.sharedStyleUid()))
            continue;
        written.insert(wrapper.sharedStyleUid());
        append(QStringLiteral(".%1{%2}\n")
                   .arg(SmtStyleMgr::sharedStyleClass(wrapper.sharedStyleUid()),
                        wrapper.computedStyle(mContext.styleContainer).cssDeclarations()));
    }
}

QMap<QString, SmtStyleText> SmtHTMLGeneration::textScreenSizedStyles() const
{
    QMap<QString, SmtStyleText> styles;
    for (int i = 0; i < styledBlockCount(); ++i) {
        const SmtStyleWrapper &wrapper = blockStyle(i);
        const SmtStyleText style = wrapper.computedStyle(mContext.styleContainer);
        // Keyed by selector, so blocks that yield the same class share one entry.
        if (style.isFontSizePerScreen())
            styles.insert(QLatin1Char('.') + SmtStyleMgr::blockClass(mItemNumber, i, wrapper), style);
    }
    return styles;
}

QMap<QString, SmtStyleText> SmtHTMLGeneration::globalScreenSizedStyles() const
{
    QMap<QString, SmtStyleText> styles;
    if (!mContext.styleContainer)
        return styles;
    for (const SmtStyleText &style : mContext.styleContainer->styles()) {
        if (style.isFontSizePerScreen())
            styles.insert(QLatin1Char('.') + SmtStyleMgr::sharedStyleClass(style.getUID()), style);
    }
    return styles;
}

QStringList SmtHTMLGeneration::webFontsUrls() const
{
    QStringList urls;
    if (!mContext.webfontContainer)
        return urls;
    QSet<QString> families;
    // Taken from the computed styles, so a family set in a shared style counts as used too.
    for (int i = 0; i < styledBlockCount(); ++i)
        families.insert(blockStyle(i).computedStyle(mContext.styleContainer).fontFamily());
    for (const SmtBaseWebFontDatas *font : mContext.webfontContainer->fonts()) {
        const auto *catalogue = dynamic_cast<const WebFont_GFont_Datas *>(font);
        // Other kinds of web font have no address here and are skipped; the cast also turns a null
        // entry into null before its name is read. The family must match exactly, case included.
        if (!catalogue || !families.contains(font->name()))
            continue;
        // Name and variants are encoded separately so that the colon between them stays literal:
        // "Open Sans" with 400 and 700 becomes "Open%20Sans:400%2C700".
        QString family = QString::fromLatin1(QUrl::toPercentEncoding(font->name()));
        if (!catalogue->variantFonts().isEmpty())
            family += QLatin1Char(':') + QString::fromLatin1(QUrl::toPercentEncoding(
                                             catalogue->variantFonts().join(QLatin1Char(','))));
        urls.append(QStringLiteral("https://fonts.googleapis.com/css?family=") + family);
    }
    return urls;
}

QString SmtHTMLGeneration::mainFirstPlainText() const
{
    if (!mContext.textContainer)
        return QString();
    for (const SmtTextBlockData &block : mContext.textContainer->blocks()) {
        const QString text = block.datas().toPlainText(mContext.langCode);
        // Trimming serves the test only: a block of blanks is passed over, but the text returned
        // keeps its own spaces.
        if (!text.trimmed().isEmpty())
            return text;
    }
    return QString();
}

QStringList SmtHTMLGeneration::htmlBodyFragments() const
{
    QStringList fragments;
    if (mContext.textContainer) {
        for (const SmtTextBlockData &block : mContext.textContainer->blocks())
            fragments.append(blockHtml(block));
    }
    return fragments;
}

QString SmtHTMLGeneration::generateHtmlBodyToJavascript() const
{
    QStringList fragments;
    // The quotes are added here, around the encoded text; a text without blocks gives "[]".
    for (const QString &fragment : htmlBodyFragments())
        fragments.append(QLatin1Char('"') + HTMLUtils::encodeToJavascriptText(fragment) + QLatin1Char('"'));
    return QLatin1Char('[') + fragments.join(QLatin1Char(',')) + QLatin1Char(']');
}
