/*
 * Holds a multilingual text with per-screen formats and writes it either for the editor or for the
 * published site. The editor gets the HTML of the first listed screen with its classes as they
 * are; for the site the span classes are renamed, the links resolved and CSS rules written for the
 * new names. The renaming record ties these steps together: renameSpanClasses fills it and
 * writeFormatCss reads it, so they must run in that order. The walks over links and screens look
 * languages up without creating missing ones.
 */
#include "DataItemText.h"

#include "ComponentItems/ClassicComponents/TextWrapping/WrapShapeHtml.h"
#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>
#include <QRegularExpression>

void DataItemText::exploreChildren(SExplorer *explorer)
{
    auto *linksExplorer = dynamic_cast<SExplorerLinksAndAnchors *>(explorer);
    if (!linksExplorer)
        return;
    for (LangKey key : linksExplorer->langKeys()) {
        // key is a copy, so switching creation off leaves the explorer's own keys alone; otherwise
        // a mere exploration could add records for languages the text does not have.
        key.setCreateIfMissing(false);
        DataMultiLingualText *text = mMlng.get(key);
        if (!text)
            continue;
        for (EntityLink &link : text->links())
            link.explore(explorer);
    }
}

void DataItemText::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
    // The formats of each language hold per-screen values of their own, apart from mResp, so the
    // screen has to be removed there as well.
    for (const QString &code : mMlng.languages()) {
        if (DataMultiLingualText *text = mMlng.get(code, false))
            text->format().removeScreen(screen);
    }
}

void DataItemText::collectResources(ResourceUsageCollector *collector)
{
    // Every language the text holds, also one the project no longer lists:
    // a file linked there must not be purged while the text keeps it.
    for (const QString &code : mMlng.languages()) {
        // Taken to itself by a walk that renames only, as ResourceUsageCollector::forEach does.
        DataMultiLingualText *text = collector->isRenaming()
                                         ? mMlng.get(code, false)
                                         : const_cast<DataMultiLingualText *>(qAsConst(mMlng).find(code));
        if (!text)
            continue;
        collector->forEach(text->links(),
                           [collector](EntityLink &link) { link.collectResources(collector); });
    }
}

ComponentDescriptor DataItemText::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/text.png");
    descriptor.name = QCoreApplication::translate("DataItemText", "Text");
    SheetDescriptor textTab;
    textTab.icon = QStringLiteral(":/components/text.png");
    textTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetTextMainWidget"));
    descriptor.sheets.append(textTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

int DataItemText::layoutMarginA(ItemGenerationContext *context) const
{
    // With an inner margin of 8 the editor view gets 8 and the site 0, since generateHtml accounts
    // for the site's margin in its CSS. A null context counts as not being the editor.
    return context && context->isEditorView() ? mInnerMargin : 0;
}

int DataItemText::layoutMarginB(ItemGenerationContext *context) const
{
    return context && context->isEditorView() ? mInnerMargin : 0;
}

bool DataItemText::supportsFeature(int flag) const
{
    // Adds rotation to what the base class supports; the base still answers for the other flags.
    return flag == FEATURE_ROTATE || DataItemBase::supportsFeature(flag);
}

ContentState DataItemText::contentState(const LangKey &key) const
{
    // Looked up only: the container creates nothing for a key that does not ask to.
    auto &languages = const_cast<DatasMultilingual<DataMultiLingualText> &>(mMlng);
    const DataMultiLingualText *text = languages.get(key.code(), false);
    // Empty takes an existing record without content; a language with no record at all counts as
    // Normal.
    return text && text->isEmpty() ? ContentState::Empty : ContentState::Normal;
}

ItemRenderer *DataItemText::renderer()
{
    // Created at the first request and then kept. The name asked for is the same as that of the
    // smart text, so both components are drawn by the same kind of renderer.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererText"));
    return mRenderer.get();
}

void DataItemText::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("bg_col_editor"), mBgColEditor);
    c.sync(QStringLiteral("inner_margin"), mInnerMargin, INNER_MARGIN_RANGE);
    c.sync(QStringLiteral("vertical_align"), mVerticalAlign);
}

QMap<QString, QString> DataItemText::cssResetProperties()
{
    QMap<QString, QString> properties;
    properties.insert(QStringLiteral("-webkit-nbsp-mode"), QStringLiteral("normal"));
    properties.insert(QStringLiteral("letter-spacing"), QStringLiteral("normal"));
    // Margin and padding are marked important, so a margin that is to prevail over them must be
    // marked too, as those in generateHtml are.
    properties.insert(QStringLiteral("margin"), QStringLiteral("0px !important"));
    properties.insert(QStringLiteral("padding"), QStringLiteral("%1px !important").arg(0));
    properties.insert(QStringLiteral("word-spacing"), QStringLiteral("0px"));
    properties.insert(QStringLiteral("word-wrap"), QStringLiteral("break-word"));
    return properties;
}

// Rebuilds the HTML tag by tag, gives each span a new class made of record.prefix and a number,
// and files the new name under the old one in record. Spans with the same format class share the
// new name. With F as the format class and N as the new name, the class value "x F" is filed under
// F and becomes "N x"; "x y", which has no format class, is filed as a whole and becomes just "N".
void DataItemText::renameSpanClasses(QString &html, ComponentGenerationContext *context,
                                     spanClassPrefix &record)
{
    // The shortest match, also across line breaks, stops at the first closing bracket and so takes
    // one opening tag at a time.
    static const QRegularExpression spanTag(QStringLiteral("<span.*?>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression classAttribute(QStringLiteral("class=\"(.*?)\""),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QLatin1String tagName("<span");
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = spanTag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch tagMatch = it.next();
        QString tag = tagMatch.captured(0);
        const QRegularExpressionMatch classMatch = classAttribute.match(tag);
        const QStringList classes = classMatch.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The format class names the rule; a span without one is keyed by
        // its whole class value.
        QString key = classMatch.captured(1);
        QStringList others;
        // As long as key equals the whole value, no format class has replaced it. In a value of
        // several names the first format class becomes the key, and a second one would go to the
        // others.
        for (const QString &name : classes) {
            if (key == classMatch.captured(1) && name.startsWith(TextFormatClass::prefix()))
                key = name;
            else
                others << name;
        }
        // Without a format class the key stands for all the names together, so none of them is
        // kept beside the new one. A value that is just one format class also gets here, with the
        // list already empty.
        if (key == classMatch.captured(1))
            others.clear();
        // A span without a class value has an empty key and is not looked up, so each such span
        // takes a number of its own.
        QString newClass = key.isEmpty() ? QString() : record.map.value(key);
        if (newClass.isEmpty()) {
            newClass = record.prefix + QString::number(context->takeTextClassNumber());
            record.map.insert(key, newClass);
        }
        // Where the tag has no class attribute the capture is empty and there is nothing to take
        // out.
        if (!classMatch.captured(0).isEmpty())
            tag.remove(classMatch.captured(0));
        others.prepend(newClass);
        // The attribute goes right behind the tag name, five characters in, a place that exists
        // whether or not the tag has other attributes.
        tag.insert(tagName.size(), QStringLiteral(" class=\"%1\"").arg(others.join(QLatin1Char(' '))));
        // The offsets refer to html as it was searched, so html must stay unchanged until the loop
        // has ended.
        out += html.midRef(last, tagMatch.capturedStart() - last);
        out += tag;
        last = tagMatch.capturedEnd();
    }
    // Adds what follows the last tag. With no span at all, last is still 0 and the text comes back
    // unchanged.
    out += html.midRef(last);
    html = out;
}

void DataItemText::generateHtml(ItemGenerationContext *context)
{
    CssBlock *box = context->globalBlocks().block(0);
    box->setProperty(QStringLiteral("overflow"), QStringLiteral("hidden"));
    const QMap<QString, QString> reset = cssResetProperties();
    // The reset goes in first because it zeroes the margin of the same block; applied after the
    // lines below, it would undo the inner margin.
    for (auto it = reset.cbegin(); it != reset.cend(); ++it)
        box->setProperty(it.key(), it.value());
    const QString margin = QStringLiteral("%1px !important").arg(mInnerMargin);
    const QString none = QStringLiteral("%1px !important").arg(0);
    if (context->isEditorView()) {
        box->setProperty(QStringLiteral("margin-left"), margin);
        box->setProperty(QStringLiteral("margin-top"), none);
        box->setProperty(QStringLiteral("margin-right"), margin);
        box->setProperty(QStringLiteral("margin-bottom"), none);
    } else {
        // The site's box is already narrowed by the margin on both sides
        // about the zone's centre, so that the text stands where the editor
        // shows it.
        box->setProperty(QStringLiteral("margin-top"), none);
        box->setProperty(QStringLiteral("margin"), margin);
        box->setProperty(QStringLiteral("margin-left"), none);
    }

    QString content;
    bool withShapes = true;
    writeAllScreensGeometryCss(context);
    const QList<GenerationScreenPair> pairs = context->screenList();
    if (DataMultiLingualText *text = mMlng.get(context->langKey())) {
        QString html;
        if (context->isEditorView()) {
            // With no screen in the list the HTML stays empty, and the shapes are then left out
            // too.
            if (!pairs.isEmpty())
                html = text->writableHtmlForScreen(pairs.first().source());
            withShapes = !html.isEmpty();
            // A paragraph with nothing in it would collapse to no height in a browser; the
            // non-breaking space gives it a line, so that blank lines stay visible.
            html.replace(QStringLiteral("></p>"), QStringLiteral(">&nbsp;</p>"));
        } else {
            html = text->writableHtml();
            // A new record for each call, so that the same format class in another text gets a
            // name of its own and the rules of the two do not mix.
            spanClassPrefix record;
            renameSpanClasses(html, context->componentContext(), record);
            DataMultiLingualText::resolveLinks(context, html);
            html.replace(QStringLiteral("></p>"), QStringLiteral(">&nbsp;</p>"));
            // Relies on the record filled by renameSpanClasses; with an empty one no rule would be
            // written.
            writeFormatCss(context, *text, record);
        }
        content = html;
    }
    writeZIndexCss(context);
    const QString shapes = textShapesHtml(context, getUID(), mInnerMargin, true);
    const QString classes = cssClasses(context) + QStringLiteral(" trvoText ");
    if (withShapes)
        content = shapes + content;
    const QString html =
        QStringLiteral("<div %1 class='%2'>%3</div>").arg(wrapperAttributes(context), classes, content);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemText::writeFormatCss(ItemGenerationContext *context, const DataMultiLingualText &text,
                                  const spanClassPrefix &record) const
{
    CssRuleMaps &css = context->componentContext()->css();
    const QList<GenerationScreenPair> pairs = context->screenList();
    for (const TextFormatClass &formatClass : text.format().classes()) {
        // A format class that no span carries has no rule.
        const QString newClass = record.map.value(formatClass.name());
        if (newClass.isEmpty())
            continue;
        const QString selector = QLatin1Char('.') + newClass;
        CssBlock *global = css.globalBlocks(selector).block(0);
        const TextFormatScreens screens = text.format().value(formatClass);
        for (const GenerationScreenPair &pair : pairs) {
            CssBlock *perScreen = blockForScreen(css.screenBlocks(selector), pair, 0);
            const FormatTextProperties properties = screens.value(pair.source());
            for (const int key : properties.uniqueCssKeys()) {
                const QString value = textPropertyToCss(key, properties.value(key));
                // A property without a CSS form gets no declaration, rather than an empty one.
                if (value.isEmpty())
                    continue;
                // Font size is the one property kept apart by screen: 20 on one screen and 14 on
                // another go to two different blocks. The other properties go to the class's
                // global block, which the screens write to in list order.
                CssBlock *block = key == FormatTextProperties::FONT_SIZE ? perScreen : global;
                block->setProperty(FormatTextProperties::propKeyToCss(key), value);
            }
        }
    }
}
