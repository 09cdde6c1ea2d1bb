/*
 * Holds a complete button component: its data, HTML and CSS, style exchange and font scaling.
 * Generation resolves the normal state's picture, writes the CSS of each screen, then the CSS
 * common to all screens, and last the markup inside its link and visibility wrappers. Sizes, font
 * sizes and margins come from the per-screen records and texts from the per-language ones, while
 * colours, corners and shadow are shared by all screens. The published picture address relies on
 * the usage that updateImageUsages computes, so that has to be up to date before pages are
 * generated.
 */
#include "DataItemButton.h"

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/ButtonDescriptor.h"
#include "ComponentItems/Button/ButtonStateCss.h"
#include "ComponentItems/Button/ButtonStyleExchange.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "FormatTextProperties.h"
#include "HTMLUtils.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/CssSelectorBlocks.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The side of the picture's square on a button of that height: its
// percentage of the height, rounded up.
int pictureSide(int percent, int height)
{
    // 60 % of a height of 28 is 16.8 and gives 17. Dividing by 100.0 keeps the fraction that the
    // rounding needs.
    return int(std::ceil(percent * height / 100.0));
}

} // namespace

DataItemButton::DataItemButton()
{
    // A new button has no hover look: the state writers skip a disabled state, so the normal look
    // stays under the pointer.
    mStateOver.enabled() = false;
}

void DataItemButton::updateImageUsages(SExplorerImagePage *explorer)
{
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    int largest = 0;
    if (project) {
        for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
            // Screens without a record are passed over, not given one. The largest side over the
            // work screens wins, so one published picture is big enough for each of them: heights
            // of 28 and 40 at 50 % give 14 and 20, hence 20.
            if (const DataResponsiveButton *record = mResp.get(ScreenKey(screen, false)))
                largest = std::max(largest,
                                   pictureSide(mStateNormal.pictoSize(), record->geometry().size().height()));
        }
    }
    // Called in every case; without a project or any record the side passed is 0.
    mStateNormal.writePictureUsage(project, largest, &mMainImgUsages);
}

void DataItemButton::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    // The six keys from here to "state_over" are also those of ButtonStyleExchange. Renaming one
    // on one side only breaks copying that part of a style, and files that use the old key lose
    // the value.
    c.sync(QStringLiteral("type_rendering"), mTypeRendering);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("text_button"), mTextButton);
    c.sync(QStringLiteral("state_normal"), mStateNormal);
    c.sync(QStringLiteral("state_over"), mStateOver);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("main_img_usages"), mMainImgUsages);
}

void DataItemButton::generateHtml(ItemGenerationContext *context)
{
    QSize natural;
    // The natural size matters only when a picture is found; otherwise the screens get an invalid
    // size, which tells writeScreenCss to write no picture rule.
    RefResourceFileEntry *picture = mStateNormal.projectPicture(context->project(), &natural);
    if (mLink.type() == LINK_SEND_FORM)
        context->componentContext()->modules().formV1 = true;
    // A source screen without a record is written with the record's defaults.
    const DataResponsiveButton defaults;
    for (const GenerationScreenPair &pair : context->screenList()) {
        const DataResponsiveButton *record = mResp.get(ScreenKey(pair.source(), false));
        writeScreenCss(context, pair, record ? *record : defaults, picture ? natural : QSize());
    }
    writeItemCss(context);

    QString tooltip;
    // Must run before the markup is put together, because it also fills the tool tip used for the
    // title attribute.
    const QString content = contentHtml(context, picture, &tooltip);
    mRadius.writeCss(*context->globalBlocks().block(0));
    DataItemBase::generateHtml(context);
    QString classes = cssClasses(context);
    if (mLink.isAnimateClick())
        classes += QStringLiteral(" trvoRipple");
    // The tool tip is the fourth argument although its place comes second in the markup. Passing
    // all four to one arg() call fills them in a single pass, so a label containing "%1" stays as
    // typed; chained calls would replace it.
    const QString html = QStringLiteral("<div %1 title=\"%4\" class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), classes, content, tooltip);
    LinkHtmlBuilder builder(context->componentContext());
    // The anchor goes around the button's div first, and the screen visibility wrapper around
    // both.
    context->html() = wrapHtmlWithScreenVisibility(context, builder.wrapAnchor(mLink, html));
}

void DataItemButton::writeScreenCss(ItemGenerationContext *context, const GenerationScreenPair &pair,
                                    const DataResponsiveButton &record, const QSize &pictureSize)
{
    const QSize size = record.geometry().size();
    // Block 0 holds the rules of the normal state and block 1 those of the hover state, here and
    // in the global blocks of writeItemCss.
    CssBlock *normal = blockForScreen(context->screenCss(), pair, 0);
    CssBlock *hover = blockForScreen(context->screenCss(), pair, 1);
    mShadow.writeBoxShadowCss(*normal, record.geometry().rotation());
    if (mTypeRendering == BUTTON_RENDERING_GLOSSY)
        ButtonCoreDatas::writeGlossyShineCss(mRadius, size, normal);
    // Uniform rendering has no gradient; its plain background colour is written once for all
    // screens in writeItemCss.
    if (mTypeRendering == BUTTON_RENDERING_GLOSSY || mTypeRendering == BUTTON_RENDERING_GRADIENT) {
        for (const auto &[state, block] :
             {std::make_pair(&mStateNormal, normal), std::make_pair(&mStateOver, hover)}) {
            const WGradient gradient = StateButtonProperty::gradient(mTypeRendering, *state);
            if (state->isEnabled() && gradient.isValid())
                gradient.writeCss(block, false);
        }
    }
    CssBlock text;
    text.setProperty(QStringLiteral("font-size"), CssBlock::pixels(record.fontSize()));
    text.setProperty(QStringLiteral("padding-left"), CssBlock::pixels(record.marginH()));
    text.setProperty(QStringLiteral("padding-right"), CssBlock::pixels(record.marginH()));
    normal->setNestedBlock(QStringLiteral(".text_content"), text);
    // The label rules above are needed with or without a picture, so the early return comes after
    // them.
    if (!pictureSize.isValid())
        return;
    const int side = pictureSide(mStateNormal.pictoSize(), size.height());
    // The picture is fitted into the square without distortion: at 50 % of a height of 28 the side
    // is 14, and a 200 x 100 picture is shown at 14 x 7.
    const QSize shown = pictureSize.scaled(side, side, Qt::KeepAspectRatio);
    CssBlock picto;
    picto.setProperty(QStringLiteral("width"), CssBlock::pixels(shown.width()));
    picto.setProperty(QStringLiteral("height"), CssBlock::pixels(shown.height()));
    normal->setNestedBlock(QStringLiteral(".button-picto"), picto);
}

void DataItemButton::writeItemCss(ItemGenerationContext *context)
{
    CssBlock *plain = context->globalBlocks().block(0);
    CssBlock *hover = context->globalBlocks().block(1);
    writeDefaultFilterCss(context, plain);
    plain->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    plain->setProperty(QStringLiteral("cursor"), QStringLiteral("pointer"));
    mTextButton.writeAlignCss(*plain);
    // This nested block carries what the label has in common on all screens; font size and side
    // padding come from the block of the same name in writeScreenCss.
    CssBlock text;
    mTextButton.writeFontCss(text, false);
    text.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    text.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    plain->setNestedBlock(QStringLiteral(".text_content"), text);
    // These rules serve all screens, whose buttons may differ in size, so an invalid size is
    // passed to get percentage lengths instead of pixels.
    writeStateHaloCss(&mRadius, plain, &mStateNormal, QSize(), false);
    writeStateHaloCss(&mRadius, hover, &mStateOver, QSize(), false);
    writeStateTextCss(plain, &mStateNormal, false);
    writeStateTextCss(hover, &mStateOver, false);
    if (mTypeRendering != BUTTON_RENDERING_UNIFORM)
        return;
    plain->setColorProperty(QStringLiteral("background-color"), mStateNormal.backgroundColor());
    // Without an enabled hover state no hover colour is written, and the normal background stays
    // under the pointer.
    if (mStateOver.isEnabled())
        hover->setColorProperty(QStringLiteral("background-color"), mStateOver.backgroundColor());
}

QString DataItemButton::contentHtml(ItemGenerationContext *context, RefResourceFileEntry *picture,
                                    QString *tooltip)
{
    QString html = QStringLiteral("<div class='halo-box'></div>");
    tooltip->clear();
    // The record is looked up without creating it. A language without one gets the empty halo box
    // alone, with no label, picture or tool tip.
    const DataMultiLingualButton *texts = mMlng.get(context->langKey().code(), false);
    if (!texts)
        return html;
    QString picto;
    if (picture) {
        // The editor shows the project's own file. Elsewhere the address is built from the stored
        // image usage, which is why updateImageUsages has to come first.
        const QString url = context->isEditorView()
                                ? picture->localFileUrl(context->project())
                                : picture->generationUrl(mMainImgUsages, context->componentContext(), 1);
        picto = QStringLiteral("<img src=\"%1\" class='button-picto' alt=\"\">&nbsp;")
                    .arg(HTMLUtils::encodeToHtmlAttribute(url));
    }
    // Label and tool tip are shown as typed, never read as markup.
    *tooltip = HTMLUtils::encodeToHtmlAttribute(texts->tooltip());
    return html + QStringLiteral("<div class=\"text_content\">%1<span>%2</span></div>")
                      .arg(picto, HTMLUtils::encodeToHtmlAttribute(texts->label()));
}

void DataItemButton::exploreChildren(SExplorer *explorer)
{
    mLink.explore(explorer);
}

void DataItemButton::collectResources(ResourceUsageCollector *collector)
{
    // Only the normal state's picture is reported, as it is the one the button draws; the hover
    // state changes colours and text decoration.
    collector->visitResource(&mStateNormal.picto());
    mLink.collectResources(collector);
}

ComponentDescriptor DataItemButton::descriptor() const
{
    return buttonDescriptor(QCoreApplication::translate("DataItemButton", "Button zone"));
}

void DataItemButton::exchangeStyle(StyleExchangeRequest &request)
{
    request.label = descriptor().name;
    switch (request.mode) {
    case StyleExchangeMode::Describe:
        request.acceptedTypes.append(staticClassName());
        break;
    case StyleExchangeMode::Copy: {
        request.typeName = staticClassName();
        ButtonStyleExchange style;
        // Reading the whole button's XML into the style record drops everything but the six style
        // keys, so geometry, texts and link never reach the copied style.
        style.fromString(toString());
        request.container = ComponentStyleContainer();
        request.container.setLabel(request.label);
        request.container.setXmlDatas(style.toString().toUtf8());
        break;
    }
    case StyleExchangeMode::Apply: {
        ButtonStyleExchange style;
        // Unreadable style data ends the exchange here, with resultXml left as the caller passed
        // it.
        if (!style.fromUtf8(request.container.xmlDatas()))
            return;
        // The style is laid over a copy, so this button itself doesn't change. The copy keeps its
        // own texts, link and geometry, and the caller receives its full XML in resultXml.
        DataItemButton styled;
        styled.slowCopy(*this);
        styled.fromString(style.toString());
        request.resultXml = styled.toString().toUtf8();
        break;
    }
    }
}

bool DataItemButton::supportsFeature(int flag) const
{
    return flag == FEATURE_DEFAULT_BLUR_FILTER || DataItemBase::supportsFeature(flag);
}

QByteArray DataItemButton::defaultContent(const LangKey &key) const
{
    DataItemButton button;
    button.mTypeRendering = BUTTON_RENDERING_GLOSSY;
    button.mStateNormal.setDefaultColors(QColor(0x34, 0x98, 0xdb), BUTTON_RENDERING_GLOSSY);
    button.mStateOver.setDefaultColors(QColor(Qt::blue), BUTTON_RENDERING_GLOSSY);
    // Switched off after the colours are set, so the new button starts without a hover look but
    // has blue ready for when the state is enabled.
    button.mStateOver.enabled() = false;
    button.mTextButton.setAlign(int(SimpleTextStyleProperty::Align::Center));
    // The record is created for the given language only; other languages have no text until one is
    // entered.
    button.mMlng.get(key.code(), true)->label() =
        QCoreApplication::translate("DataItemButton", "My default button");
    return button.toString().toUtf8();
}

bool DataItemButton::scaleFonts(const ScreenScaleRequest &request)
{
    // Both screens need a record. The source's is only checked for presence: the factor is applied
    // to the target's own current size, so repeating the call scales it again.
    const DataResponsiveButton *source = mResp.get(ScreenKey(request.source.screen(), false));
    DataResponsiveButton *target = mResp.get(ScreenKey(request.target.screen(), false));
    if (!source || !target)
        return false;
    const int size = FormatTextProperties::convertFontSizeWithFactor(target->fontSize(), request.factor);
    // False tells the caller that nothing changed, also when the converted size comes out equal to
    // the present one.
    if (size == target->fontSize())
        return false;
    target->fontSize() = size;
    return true;
}

QMap<ScreenResponsive, QSize> DataItemButton::defaultSizes() const
{
    // Gives a size of 165 x 28 pixels for the screen with key 960 only.
    return {{ScreenResponsive(QStringLiteral("960")), QSize(165, 28)}};
}
