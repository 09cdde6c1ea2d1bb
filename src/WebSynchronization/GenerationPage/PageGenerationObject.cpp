#include "PageGenerationObject.h"

#include "ComponentGenerationContext.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVisibilityComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "ItemGenerationContext.h"
#include "LogRecord.h"
#include "PageFileLocation.h"
#include "PageSyncInstance.h"
#include "PageTemplateVariables.h"
#include "Project/BasePage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/CssNumberFormat.h"
#include "Registry/GlobalConstants.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "TextStyles/TextStylesCss.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// Generation reads the records, it never creates one.
bool isShownInPageLanguage(DataItemBase *component, const LangKey &language)
{
    LangKey key = language;
    key.setCreateIfMissing(false);
    const auto *record = dynamic_cast<DatasMultilingualComp *>(component->multilingualData(key));
    return !record || record->isVisibleInLanguage();
}

bool isVisibleOnSourceScreen(DataItemBase *component, const ScreenResponsive &screen)
{
    const auto *record =
        dynamic_cast<DataResponsiveVisibilityComp *>(component->responsiveData(ScreenKey(screen, false)));
    return !record || record->isVisible();
}

// The page height of the screen; false when the document has no record of it.
bool pageHeightOn(BasePageData *document, const ScreenResponsive &screen, int *height)
{
    PageResponsiveData *record = document ? document->pageResponsiveData(ScreenKey(screen, false)) : nullptr;
    if (!record)
        return false;
    *height = record->pageHeight();
    return true;
}

// How far a component following the page bottom moves down on each screen:
// the generated page's height less the document's (0 when one is unknown).
void setBottomOffsets(ItemGenerationContext &item, BasePageData *document)
{
    ComponentGenerationContext *context = item.componentContext();
    BasePageData *page = context->page() ? context->page()->pageData() : nullptr;
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        const ScreenResponsive source = pair.source();
        int pageHeight = 0;
        int documentHeight = 0;
        const bool known =
            pageHeightOn(page, source, &pageHeight) && pageHeightOn(document, source, &documentHeight);
        item.bottomOffsets()[source] = known ? pageHeight - documentHeight : 0;
    }
}

bool isBottomLayer(BasePageData *document)
{
    const auto *layer = dynamic_cast<PageTemplateData *>(document);
    return layer && layer->layerKind() == PageTemplateData::LAYER_BOTTOM;
}

void collectTextWrapShapes(ComponentGenerationContext *context, BasePageData *document)
{
    SynchronizationProjectContext *sync = context->syncContext();
    TextWrappingShapeMaps *maps = sync ? &sync->textWrappingMaps() : nullptr;
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        const ScreenResponsive source = pair.source();
        const PageGenerationObject::WrapParticipants participants =
            PageGenerationObject::wrapParticipants(context, document, source);
        TextWrappingComputation computation(maps, context->project(), source);
        QList<TextWrappingTarget> targets;
        computation.computeShapes(participants.obstacles, participants.texts, &targets);
        for (const TextWrappingTarget &target : targets)
            context->textWrapShapes()[target.component->getUID()][source] = target.shapes;
    }
}

// The project's text styles as every page of the run links and includes them.
WebEditorInfosCSSandJavascript pageTextStyles(ComponentGenerationContext *components)
{
    SynchronizationProjectContext *run = components->syncContext();
    return run
        ->sharedPageValue(QStringLiteral("text styles"),
                          [&] {
                              WebEditorInfosCSSandJavascript textStyles;
                              generateTextStylesCss(run->generationType(), &textStyles, components, false);
                              return QVariant::fromValue(textStyles);
                          })
        .value<WebEditorInfosCSSandJavascript>();
}

const QString PAGE_TEMPLATE = QStringLiteral(":/django_templates/base_page.html");
const QString UNDER_CONSTRUCTION_TEMPLATE = QStringLiteral(":/django_templates/page_underconstruction.html");

CssBlock *plainBlock(ComponentGenerationContext *context, const QString &selector,
                     const GenerationScreenPair &pair)
{
    return blockForScreen(context->css().screenBlocks(selector), pair, 0);
}

// The page height of the source screen; a screen the document has no
// record of has the height of a new record (generation never adds one).
int sourcePageHeight(BasePageData *document, const ScreenResponsive &screen)
{
    int height = PageResponsiveData().pageHeight();
    pageHeightOn(document, screen, &height);
    return height;
}

// The page block of every screen: as wide as its source screen and scaled
// to the target's width, in a container as wide as the target.
void writePageBlocksCss(ComponentGenerationContext *context, BasePageData *document)
{
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        plainBlock(context, QStringLiteral(".blockPagecontainer"), pair)
            ->setProperty(QStringLiteral("width"), pair.targetPixels());
        context->pageHeights()[pair.source()] = sourcePageHeight(document, pair.source());
        CssBlock *page = plainBlock(context, QStringLiteral(".blockPage"), pair);
        page->setProperty(QStringLiteral("width"), pair.sourcePixels());
        page->setProperty(QStringLiteral("transform"),
                          QStringLiteral("scale(%1) ").arg(formatCssNumber(pair.scaleFactor())));
        page->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top left"));
    }
}

// The background of a page: its colour, and its picture when the picture
// is still among the project's resources.
void writeBodyCss(ComponentGenerationContext *context, PagePropertiesDatas &properties)
{
    CssBlock *body = context->css().globalBlocks(QStringLiteral("body")).block(0);
    body->setColorProperty(QStringLiteral("background-color"), properties.backgroundColor());
    const WebImageUsage &usage = properties.backgroundImageUsage();
    const RefResourceFileEntry *entry =
        usage.isSrcEmpty() ? nullptr : context->project()->resourcesHandler()->findFile(usage.src());
    if (!entry)
        return;
    body->setProperty(QStringLiteral("background-image"),
                      QStringLiteral("url(") + entry->generationUrl(usage, context, 1) + QLatin1Char(')'));
    properties.writeBackgroundRepeatCss(body);
}

// Full-width components span the viewport less the margin, on the page
// block's scale, from the viewport's left edge.
void writeFluidCss(ComponentGenerationContext *context, double margin)
{
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        const double factor = pair.scaleFactor();
        CssBlock *fluid = plainBlock(context, QStringLiteral(".trvoCompFluid"), pair);
        fluid->setProperty(QStringLiteral("width"), QStringLiteral("calc(%1vw - %2px)")
                                                        .arg(formatCssNumber(100 / factor))
                                                        .arg(formatCssNumber(margin / factor)));
        fluid->setProperty(QStringLiteral("left"), QStringLiteral("calc( %1px - (%2vw - %3px) / 2)")
                                                       .arg(formatCssNumber(0))
                                                       .arg(formatCssNumber(100 / factor))
                                                       .arg(pair.source().width()));
    }
}

// Elements of the class of a screen show on that screen only.
void writeScreenOnlyCss(ComponentGenerationContext *context, const QString &prefix)
{
    const QList<GenerationScreenPair> pairs = context->screenPairs();
    for (const GenerationScreenPair &shown : pairs) {
        const QString selector = QLatin1Char('.') + shown.target().className(prefix);
        for (const GenerationScreenPair &pair : pairs)
            plainBlock(context, selector, pair)
                ->setProperty(QStringLiteral("display"), pair.target() == shown.target()
                                                             ? QStringLiteral("block")
                                                             : QStringLiteral("none"));
    }
}

// The page's components are placed out of the flow: the page ends at the
// lowest of them. Where the social bar covers the bottom of the window, the
// page reaches below its height by what the bar covers, so that its end can
// be scrolled into view above the bar.
void writeRoomBelowPage(ComponentGenerationContext *context, const GenerationScreenPair &pair, int room)
{
    if (room <= 0)
        return;
    const double pageHeight = context->pageHeights().value(pair.source()) * pair.scaleFactor();
    plainBlock(context, QStringLiteral(".blockPagecontainer"), pair)
        ->setProperty(QStringLiteral("min-height"), formatCssPixels(pageHeight + room));
}

// The social bar shows on the screens whose source screen enables it; the
// icon set then comes with the page. Its links all slide to the edge while
// the pointer is over any of them, hence the hover rule on the bar itself.
void writeSocialBarCss(ComponentGenerationContext *context)
{
    const SocialToolbarSettings &bar = context->project()->projectData().socialToolbarSettings();
    const QString selector = QStringLiteral(".zqBlockSocialBar");
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        CssBlock *plain = plainBlock(context, selector, pair);
        if (bar.enabledByScreen().computedValue(pair.source().key(), 0) != 0) {
            bar.writeCss(pair, plain, plainBlock(context, selector + QStringLiteral(":hover"), pair));
            writeRoomBelowPage(context, pair, bar.bottomRoom(pair.source()));
            context->modules().fontAwesome = true;
        } else {
            plain->setProperty(QStringLiteral("display"), QStringLiteral("none"));
        }
    }
}

void writeSkeletonCss(ComponentGenerationContext *context, BasePage *page, double fluidMargin)
{
    writePageBlocksCss(context, page->pageData());
    if (auto *document = dynamic_cast<PageData *>(page->pageData()))
        writeBodyCss(context, document->properties());
    writeFluidCss(context, fluidMargin);
    writeScreenOnlyCss(context, GlobalConstants::VISIBILITY_CLASS_PREFIX);
    writeScreenOnlyCss(context, GlobalConstants::TEXT_SHAPE_CLASS_PREFIX);
    writeSocialBarCss(context);
}

// The components of the page's layers, then its own, each group above the
// former one.
void writePageComponents(ComponentGenerationContext *context, BasePage *page)
{
    if (auto *fullPage = dynamic_cast<Page *>(page)) {
        context->setZBase(0);
        PageGenerationObject::writeComponents(context, fullPage->masterTemplate());
        PageGenerationObject::writeComponents(context, fullPage->masterBottomTemplate());
        context->setZBase(10000);
        for (PageTemplate *layer : fullPage->layers())
            PageGenerationObject::writeComponents(context, layer);
    }
    context->setZBase(50000);
    PageGenerationObject::writeComponents(context, page);
}

// On viewports up to the narrowest screen (and its margin), full-width
// components take exactly that screen's width.
QString narrowestFluidCss(const QList<GenerationScreenPair> &pairs, double margin)
{
    if (pairs.isEmpty())
        return QString();
    const int narrowest = pairs.first().target().width();
    return QStringLiteral("\n@media(max-width:%1px){\n").arg(formatCssNumber(narrowest + margin)) +
           QStringLiteral(".trvoCompFluid{\n") + QStringLiteral("left:0px;\n") +
           QStringLiteral("width:%1px;\n").arg(narrowest) + QStringLiteral("}\n") + QStringLiteral("}\n");
}

// Renders the template; false, with the failure reported to the run under
// the page's path, when it cannot be loaded or rendered.
bool renderTemplate(SynchronizationProjectContext *context, const QString &path, const QVariantHash &values,
                    const QString &pagePath, QString *text)
{
    QString error;
    if (context->renderTemplate(path, values, text, &error))
        return true;
    context->reportFailedOutput(pagePath, error);
    return false;
}

} // namespace

PageGenerationObject::PageGenerationObject(const PageSyncInstance *instance)
    : BaseGenerableObject(instance ? instance->syncKey() : QString())
{}

bool PageGenerationObject::generate(SynchronizationProjectContext *context)
{
    BasePage *page = this->page();
    if (!page || !page->pageData()) {
        LOG_RECORD(LogRecord::Invariant) << "PageGenerationObject mCurrentPage==0";
        return true;
    }
    auto *document = dynamic_cast<PageData *>(page->pageData());
    // A preview always shows the real page; a layer is never under construction.
    const bool underConstruction = context->generationType() != SynchronizationProjectContext::PREVIEW &&
                                   document && document->properties().isUnderConstruction();
    const bool shopContent = document && document->hasOnlineShop() &&
                             context->project()->projectData().htaccess().isEcwidCleanUrlActivated();
    // Its links name other pages: it is put in place only beside them.
    GenerationOutputs outputs(context, GenerationOutputs::Placement::WithWhatTheyName);
    bool written = true;
    const QList<GenerationPageLangContext> languages = context->languages();
    for (const GenerationPageLangContext &language : languages) {
        if (underConstruction) {
            written = writeUnderConstruction(context, language, &outputs) && written;
            continue;
        }
        if (shopContent) {
            GenerationPageLangContext shop = language;
            shop.setShopContent(true);
            written = writeLangPage(context, shop, &outputs) && written;
        }
        written = writeLangPage(context, language, &outputs) && written;
    }
    return written && outputs.record(key());
}

bool PageGenerationObject::writeUnderConstruction(SynchronizationProjectContext *context,
                                                  const GenerationPageLangContext &language,
                                                  GenerationOutputs *outputs)
{
    const PageFileLocation location(context, page()->pageData(), &language);
    QString text;
    if (!renderTemplate(context, UNDER_CONSTRUCTION_TEMPLATE, {}, location.pagePath(), &text))
        return false;
    const bool pageWritten = outputs->write(location.pagePath(), text.toUtf8());
    return outputs->write(location.cssPath(), QByteArray()) && pageWritten;
}

bool PageGenerationObject::renderLangPage(SynchronizationProjectContext *context,
                                          const GenerationPageLangContext &language, PageTexts *texts)
{
    BasePage *page = this->page();
    ComponentGenerationContext components(context, page, language);
    writeSkeletonCss(&components, page, mFluidMargin);
    const WebEditorInfosCSSandJavascript textStyles = pageTextStyles(&components);
    const PageFileLocation location(context, page->pageData(), &language);
    writePageComponents(&components, page);

    PageTemplateVariables variables(&components, location,
                                    components.withStyleSheetLinks(textStyles.cssUrls()));
    // The components and the variables have added their rules: the style
    // sheet is complete, and the page links it by its content.
    texts->css = textStyles.css() + components.css().cssText(context) +
                 narrowestFluidCss(components.screenPairs(), mFluidMargin) + components.extraCss();
    variables.setStyleSheet(location, texts->css.toUtf8());
    const QString pagePath = language.isShopContent() ? location.shopContentPath() : location.pagePath();
    const bool rendered = renderTemplate(context, PAGE_TEMPLATE, variables.values(), pagePath, &texts->html);
    texts->named = components.namedFiles();
    return rendered;
}

bool PageGenerationObject::writeLangPage(SynchronizationProjectContext *context,
                                         const GenerationPageLangContext &language,
                                         GenerationOutputs *outputs)
{
    PageTexts texts;
    if (!renderLangPage(context, language, &texts))
        return false;
    const PageFileLocation location(context, page()->pageData(), &language);
    outputs->nameFiles(texts.named);
    // The shop content copy shares the page's style sheet.
    if (language.isShopContent())
        return outputs->write(location.shopContentPath(), texts.html.toUtf8());
    const bool pageWritten = outputs->write(location.pagePath(), texts.html.toUtf8());
    return outputs->write(location.cssPath(), texts.css.toUtf8()) && pageWritten;
}

PageGenerationObject::WrapParticipants
PageGenerationObject::wrapParticipants(ComponentGenerationContext *context, BasePageData *document,
                                       const ScreenResponsive &screen)
{
    WrapParticipants participants;
    if (!context || !document)
        return participants;
    const bool editorView = context->generationType() == SynchronizationProjectContext::EDITOR_VIEW;
    for (DataSerializableItem *item : document->items()) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        if (!component)
            continue;
        // Most components take no part: the cheap questions come first.
        const bool text = component->isTextWrapTarget();
        const bool obstacle = component->textWrapping().typeWrap() != TextWrappingProperties::WRAPPING_NONE;
        if ((!text && !obstacle) || !isVisibleOnSourceScreen(component, screen))
            continue;
        if (!editorView && !isShownInPageLanguage(component, context->langKey()))
            continue;
        if (text)
            participants.texts.append(component);
        if (obstacle)
            participants.obstacles.append(component);
    }
    return participants;
}

void PageGenerationObject::writeComponents(ComponentGenerationContext *context, BasePage *document)
{
    BasePageData *data = document ? document->pageData() : nullptr;
    if (!context || !data)
        return;
    collectTextWrapShapes(context, data);
    const bool editorView = context->generationType() == SynchronizationProjectContext::EDITOR_VIEW;
    const bool bottomLayer = isBottomLayer(data);
    const QList<DataSerializableItem *> items = data->items().toList();
    for (DataSerializableItem *item : items) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        QString html;
        if (!component || editorView || isShownInPageLanguage(component, context->langKey())) {
            ItemGenerationContext itemContext(context);
            context->setCurrentItemUid(item->getUID());
            if (component && (bottomLayer || component->typeLockToBottom() == 1))
                setBottomOffsets(itemContext, data);
            item->generateHtml(&itemContext);
            html = itemContext.html();
        }
        html += QLatin1Char('\n');
        if (component && component->isFloat())
            context->floatingComponentsHtml() += html;
        else
            context->componentsHtml() += html;
    }
}
