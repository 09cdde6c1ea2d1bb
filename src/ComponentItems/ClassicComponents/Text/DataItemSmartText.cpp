/*
 * Turns a rich text in a styled box into page HTML and CSS, and gives the editor its tabs,
 * renderer and stored form. Generation writes the box's CSS first, then fills a text context that
 * both the paragraph lookup and the body generator use, and finally gathers the fonts and shared
 * styles the body needs. What varies by screen goes to per-screen blocks, the rest to one common
 * block. Links are kept as serialized text per block and language, and are decoded each time they
 * are explored or searched for resources.
 */
#include "DataItemSmartText.h"

#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapShapeHtml.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "LinkModel/EntityLink.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtStyleMgr.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

bool DataItemSmartText::isTopAligned() const
{
    // Alignment 0 is the top; generateHtml lays out the other values with a flex box.
    return mSmtText.paragraphStyleWrapper().paragraphStyle().currentVaLignNoResponsive() == 0;
}

void DataItemSmartText::copy(const Serializable &other)
{
    const auto *text = dynamic_cast<const DataItemSmartText *>(&other);
    // An object of another class leaves this text unchanged. mRenderer is not among the members
    // copied below, so this object keeps its own or creates one in renderer().
    if (!text)
        return;
    DataItemBase::operator=(*text);
    mMlng = text->mMlng;
    mTypeFill = text->mTypeFill;
    mUniColor = text->mUniColor;
    mGradient = text->mGradient;
    mShadow = text->mShadow;
    mBorder = text->mBorder;
    mRadius = text->mRadius;
    mSmtText = text->mSmtText;
    mResp = text->mResp;
    clearSmartListParent();
}

void DataItemSmartText::prepareInsertion(InsertionContext &context)
{
    DataItemBase::prepareInsertion(context);
    resetSmtButtonEditStates();
    const bool paste = context.mode() == InsertionMode::Paste;
    if (paste && mSmtText.blockCount() == 0) {
        SmtTextBlockData block;
        SmtStyleText style;
        // With no project in the context the block still gets a style, the default-constructed
        // one.
        if (Project *project = context.project())
            style = project->projectData().smtStyles().defaultStyle();
        block.styleWrapper().setLocalStyle(style);
        mSmtText.appendBlock(block);
    }
    if (paste)
        SmtEditState::sheetState().setRaised(false);
}

void DataItemSmartText::writeBoxCss(ItemGenerationContext *context)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveSmartText *record = mResp.get(ScreenKey(pair.source()));
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        if (fillType() == FillType::Gradient)
            mGradient.writeCss(block, false);
        // The shadow is given the box's rotation on that screen, or 0 where the screen has no
        // record.
        mShadow.writeBoxShadowCss(*block, record ? record->geometry().rotation() : 0);
    }
    CssBlock *common = context->globalBlocks().block(0);
    if (fillType() == FillType::UniColor)
        common->setProperty(QStringLiteral("background-color"), mUniColor.toCss());
    mBorder.writeCss(*common);
    mRadius.writeCss(*common);
}

void DataItemSmartText::generateHtml(ItemGenerationContext *context)
{
    const QString lang = context->langKey().code();
    writeBoxCss(context);

    ComponentGenerationContext *components = context->componentContext();
    SmtStyleMgr styles;
    SmtContext smt;
    // smt holds plain pointers, so styles has to stay alive until the last use of the generator
    // below.
    smt.styleMgr = &styles;
    smt.langCode = lang;
    smt.textContainer = &mSmtText;
    smt.generationContext = components;
    const QList<GenerationScreenPair> pairs = context->screenList();
    // The paragraph style is read from smt further down, so the context has to be filled first.
    fillSmtContext(context->project(), smt, &pairs);

    writeZIndexCss(context);
    // The floats sit beside the text element, whose margin they need not leave.
    const QString shapes = textShapesHtml(context, getUID(), 0, false);

    const SmtParagraphStyleWrapper *paragraph = smt.currentParagraphStyleWrapper();
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveSmartText *record = mResp.get(ScreenKey(pair.source()));
        const int margin = paragraph->responsiveMargin().computedValue(pair.source().key(),
                                                                       SmtStyleText::DEFAULT_MARGIN_VALUE);
        // The margin is taken off both sides: a box 300 wide with a margin of 10 leaves 280 for
        // the text.
        const int width = (record ? record->geometry().size().width() : 0) - 2 * margin;
        CssBlock wrap;
        wrap.setProperty(QStringLiteral("width"), QStringLiteral("%1px").arg(width));
        blockForScreen(context->screenCss(), pair, 0)
            ->setNestedBlock(QStringLiteral(".trvo-smt-txt-wrap"), wrap);
    }
    writeAllScreensGeometryCss(context);

    SmtHTMLGeneration generation(smt, components->itemCounter());
    generation.setIsInInternalBrowser(context->isEditorView());
    QString body;
    // The generator writes to the string set last. The body goes here; the output is switched to
    // sharedStyles later, so that the CSS rules do not end up in the markup.
    generation.setOutput(&body);
    if (generation.isInInternalBrowser())
        generation.setBlinkingBlock(context->refreshContext().injection.kind);
    // Runs before the fonts and the used shared styles are asked for, since it is the body that
    // uses them.
    generation.generateHtmlBody();
    writeSmtLocalStyles(generation, *components, pairs);
    for (const QString &url : generation.webFontsUrls())
        components->addStyleSheetLink(url);
    // The shared styles once per page, whichever text uses them first.
    QString sharedStyles;
    generation.setOutput(&sharedStyles);
    generation.generateUsedSharedStyles();
    // Each line is handed over as one rule, so a shared rule must not span several lines; blank
    // lines are dropped.
    for (const QString &rule : sharedStyles.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        components->addSharedCssRule(rule);

    QString classes = cssClasses(context);
    const int vAlign = paragraph->paragraphStyle().currentVaLignNoResponsive();
    // The class goes only with top-aligned text; under another alignment the read-more flag
    // changes nothing here.
    if (vAlign == 0 && mSmtText.isReadMore())
        classes += QStringLiteral(" trvo-read-more");
    // The shapes go before the text because a float makes room for itself only in the content that
    // follows it.
    body = shapes + body;
    const QString flex = vAlign != 0 ? QStringLiteral("display:flex;flex-direction:row;") : QString();
    // One arg call with four strings fills the places in a single pass, so a sequence such as %1
    // typed in the text is not taken for a placeholder.
    const QString inner = QStringLiteral("<div %1 style='overflow:hidden;%2' class='%3'>%4</div>")
                              .arg(wrapperAttributes(context), flex, classes, body);
    context->html() = wrapHtmlWithScreenVisibility(context, inner);
}

void DataItemSmartText::exploreChildren(SExplorer *explorer)
{
    // For any other kind of explorer the text offers nothing to visit.
    if (!dynamic_cast<SExplorerLinksAndAnchors *>(explorer))
        return;
    for (SmtTextBlockData &block : mSmtText.blocks()) {
        SmtMultiLangTextItem &datas = block.datas();
        for (const QString &code : datas.keys()) {
            for (const QByteArray &data : datas[code].linkDatas()) {
                EntityLink link;
                // The link is a temporary decoded from the stored bytes; an entry that cannot be
                // decoded is passed over.
                if (link.fromString(QString::fromUtf8(data)))
                    link.explore(explorer);
            }
        }
    }
}

void DataItemSmartText::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemSmartText::collectResources(ResourceUsageCollector *collector)
{
    collector->forEach(mSmtText.blocks(), [collector](SmtTextBlockData &block) {
        SmtMultiLangTextItem &datas = block.datas();
        for (const QString &code : datas.keys()) {
            // Const access, so that merely looking at the links does not detach implicitly shared
            // data. The code comes from keys(), so the lookup finds it.
            const QList<QByteArray> &links = qAsConst(datas).find(code)->linkDatas();
            for (int i = 0; i < links.size(); ++i) {
                EntityLink link;
                if (!link.fromString(QString::fromUtf8(links.at(i))))
                    continue;
                // The comparison starts from the link's own text form, not from the stored bytes,
                // so that a mere difference in notation does not cause a write.
                const QString before = link.toString();
                link.collectResources(collector);
                // A resource remapped on a paste from another project.
                const QString after = link.toString();
                if (after != before)
                    datas[code].ref_linkDatas()[i] = after.toUtf8();
            }
        }
    });
}

ComponentDescriptor DataItemSmartText::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/text.png");
    descriptor.name = QCoreApplication::translate("DataItemSmartText", "Text");
    SheetDescriptor textTab;
    textTab.icon = QStringLiteral(":/components/text.png");
    textTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetSmartTextMainWidget"));
    descriptor.sheets.append(textTab);
    // The tabs are appended in the order text, effect, fill, geometry; the fill tab is the one the
    // colour component provides.
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(DataItemColor::fillTabDescriptor());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

ContentState DataItemSmartText::contentState(const LangKey &key) const
{
    return mSmtText.containsLangDatas(key.code()) ? ContentState::Normal : ContentState::Empty;
}

ItemRenderer *DataItemSmartText::renderer()
{
    // Created at the first request and kept, so later calls return the same object. The caller
    // gets a plain pointer, while mRenderer keeps the ownership.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererText"));
    return mRenderer.get();
}

void DataItemSmartText::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // The names are the keys of the stored data and must stay as they are for existing values to
    // be found. The fill type is stored as a plain number, so the numbers of FillType belong to
    // the format too.
    c.sync(QStringLiteral("type_fill"), mTypeFill);
    c.sync(QStringLiteral("uni_color"), mUniColor);
    c.sync(QStringLiteral("gradient"), mGradient);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("border"), mBorder);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("smt_text"), mSmtText);
}
