/*
 * Renders a button as markup plus CSS, and stores and copies its settings. generateHtml writes the
 * size-dependent CSS for each screen through writeScreenCss, then the CSS shared by the screens
 * through writeItemCss, and last the markup. The nested CSS blocks select the class names used in
 * that markup, so a class must be renamed in both places. Block 0 holds the normal look and block
 * 1 the hover look. pictoHtml and writePictoCss both prefer a project picture to a vector icon and
 * must keep making the same choice. updateImageUsages prepares the picture usages that pictoHtml
 * needs for a published URL.
 */
#include "ButtonCoreDatas.h"

#include "ComponentItems/Button/ButtonStateCss.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "FontAwesome/IconFitSize.h"
#include "HTMLUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Rounded to the nearest integer, halves upwards (also below 0).
int roundHalfUp(double value)
{
    // For 2.5 this gives 3 and for -2.5 it gives -2, where std::round would give -3.
    return int(std::floor(value + 0.5));
}

// The editor's own view and the preview show icons as inline SVG; a
// published page uses the icon font.
bool showsInlineIcons(const ItemGenerationContext *item)
{
    return item->isEditorView() || item->isPreview();
}

// The text of a language without markup, made safe as element text and as
// a quoted attribute value.
QString plainTextOf(const SmtMultiLangTextItem &text, const QString &lang)
{
    // Tags are removed before encoding; in the other order their brackets would already be
    // escaped, and the tags would show up as text.
    return HTMLUtils::encodeToHtmlAttribute(
        HTMLUtils::textWithoutHtmlTags(text.toPlainText(lang), false, true));
}

} // namespace

void ButtonCoreDatas::generateHtml(QString *out, ButtonCoreRenderContext *context) const
{
    // Cleared before the check, so a missing context or item leaves the caller with an empty
    // string and not with old markup.
    out->clear();
    ItemGenerationContext *item = context ? context->item() : nullptr;
    if (!item)
        return;
    // Inline SVG needs no icon font, so only a published page asks for the module.
    if (!showsInlineIcons(item))
        item->componentContext()->modules().fontAwesome = true;
    QSize natural;
    // The picture is looked up once and serves both CSS and markup. Without one, the screens get
    // an invalid QSize, which tells writePictoCss to try the vector icon.
    RefResourceFileEntry *picture = mStateNormal.projectPicture(item->project(), &natural);
    for (const ButtonCoreScreenEntry &entry : context->entries())
        writeScreenCss(item, entry, picture ? natural : QSize());
    writeItemCss(item);

    const QString lang = item->langKey().code();
    QString html =
        QStringLiteral("<div title=\"%1\"class='cont-button'>").arg(plainTextOf(mTxtCore.tooltip(), lang));
    // These empty boxes carry the effects: gradient-box is styled by writeGradientBox, halo-box by
    // writeGlossyShineCss. A uniform button has neither and takes its background from
    // writeItemCss.
    if (mTypeRendering == BUTTON_RENDERING_GRADIENT || mTypeRendering == BUTTON_RENDERING_GLOSSY)
        html += QStringLiteral("<div class='gradient-box'></div>");
    if (mTypeRendering == BUTTON_RENDERING_GLOSSY)
        html += QStringLiteral("<div class='inner-box'></div><div class='halo-box'></div>");
    // The label is appended after arg() has run, so a %1 typed into the label stays as it is.
    html += QStringLiteral("<div class=\"text_content-wrap\"><div class=\"text_content\">%1 ")
                .arg(pictoHtml(item, picture)) +
            plainTextOf(mTxtCore.label(), lang) + QStringLiteral("</div></div></div>");
    *out = html;
}

QString ButtonCoreDatas::pictoHtml(ItemGenerationContext *item, RefResourceFileEntry *picture) const
{
    const QString space = QStringLiteral("&nbsp;");
    // A picture wins over a vector icon. The editor's view loads the local file, while the preview
    // and the published page use the generated one.
    if (picture) {
        const QString url = item->isEditorView()
                                ? picture->localFileUrl(item->project())
                                : picture->generationUrl(mMainImgUsages, item->componentContext(), 1);
        return QStringLiteral("<img src=\"%1\" class='button-picto' alt=\"\">")
                   .arg(HTMLUtils::encodeToHtmlAttribute(url)) +
               space;
    }
    // Neither a picture nor a vector icon: no markup and no space before the label.
    if (mStateNormal.pictoType() != StateButtonProperty::PICTO_VECTOR)
        return QString();
    // The SVG text is made with the normal text colour; on hover, writeItemCss changes the fill of
    // its paths.
    if (showsInlineIcons(item)) {
        return QStringLiteral("<div class='trvo-preview-fa' "
                              "style='display:block;margin:0px;padding:0px;line-height:0px;'>") +
               mStateNormal.svgPicto().svgText(mStateNormal.textColor().color()) + QStringLiteral("</div>") +
               space;
    }
    return QStringLiteral("<i style='height:1em;color:%1;' class=\"trvo-picto-vector %2\"></i>")
               .arg(mStateNormal.textColor().toCss(), mStateNormal.svgPicto().iconClasses()) +
           space;
}

void ButtonCoreDatas::writeScreenCss(ItemGenerationContext *item, const ButtonCoreScreenEntry &entry,
                                     const QSize &pictureSize) const
{
    const QSize size = entry.size();
    // Index 0 selects the normal block and 1 the hover block. The hover block can be null and is
    // tested before each use.
    CssBlock *normal = blockForScreen(item->screenCss(), entry.pair(), 0);
    CssBlock *hover = blockForScreen(item->screenCss(), entry.pair(), 1);

    CssBlock box;
    mShadow.writeBoxShadowCss(box, entry.rotation());
    mRadius.writeCss(box);
    // The halo is written for each screen because it depends on the button's size.
    writeStateHaloCss(&mRadius, &box, &mStateNormal, size, true);
    box.setProperty(QStringLiteral("width"), CssBlock::pixels(size.width()));
    box.setProperty(QStringLiteral("height"), CssBlock::pixels(size.height()));
    normal->setNestedBlock(QStringLiteral(".cont-button"), box);
    if (hover && mStateOver.isEnabled()) {
        CssBlock overBox;
        writeStateHaloCss(&mRadius, &overBox, &mStateOver, size, false);
        hover->setNestedBlock(QStringLiteral(".cont-button"), overBox);
    }

    if (mTypeRendering == BUTTON_RENDERING_GLOSSY)
        writeGlossyShineCss(mRadius, size, normal);
    // Glossy is a gradient with a shine on top, so it needs the gradient box too. Whether the
    // hover state is enabled is checked inside writeGradientBox.
    if (mTypeRendering == BUTTON_RENDERING_GLOSSY || mTypeRendering == BUTTON_RENDERING_GRADIENT) {
        writeGradientBox(size, mStateNormal, true, normal);
        if (hover)
            writeGradientBox(size, mStateOver, false, hover);
    }
    writeLabelCss(entry, normal);
    writePictoCss(item, entry, pictureSize, normal);
}

void ButtonCoreDatas::writeLabelCss(const ButtonCoreScreenEntry &entry, CssBlock *normal) const
{
    // Without values for this screen there is no font size to write, and the label keeps the CSS
    // of writeItemCss.
    if (!entry.values())
        return;
    const int fontSize = entry.values()->fontSizeForScreen(entry.pair().target().key());
    CssBlock text;
    text.setProperty(QStringLiteral("font-size"), CssBlock::pixels(fontSize));
    // The margin never pushes the label past the middle of the button; on a
    // button narrower than twice the font size the padding turns negative,
    // which browsers ignore.
    const int margin = std::min(roundHalfUp(entry.size().width() * 0.5 - fontSize), mMarginH);
    // A centred label gets no padding. With font size 16 and a margin of 10, a width of 200 gives
    // min(84, 10) = 10, and a width of 40 gives min(4, 10) = 4.
    if (mTextButton.align() == int(SimpleTextStyleProperty::Align::Left))
        text.setProperty(QStringLiteral("padding-left"), CssBlock::pixels(margin));
    else if (mTextButton.align() == int(SimpleTextStyleProperty::Align::Right))
        text.setProperty(QStringLiteral("padding-right"), CssBlock::pixels(margin));
    normal->setNestedBlock(QStringLiteral(".text_content"), text);
}

void ButtonCoreDatas::writePictoCss(ItemGenerationContext *item, const ButtonCoreScreenEntry &entry,
                                    const QSize &pictureSize, CssBlock *normal) const
{
    const QSize size = entry.size();
    const int wanted = mStateNormal.pictoSizeForScreen(entry.pair().source().key());
    if (pictureSize.isValid()) {
        // The picture fits a square no larger than the button's shorter side. With 48 wanted on a
        // 120 x 40 button the side is 40, and a 400 x 200 picture is shown at 40 x 20. Smaller
        // pictures are enlarged to the square as well.
        const int side = std::min(wanted, std::min(size.width(), size.height()));
        const QSize shown = pictureSize.scaled(side, side, Qt::KeepAspectRatio);
        CssBlock picto;
        picto.setProperty(QStringLiteral("width"), CssBlock::pixels(shown.width()));
        picto.setProperty(QStringLiteral("height"), CssBlock::pixels(shown.height()));
        normal->setNestedBlock(QStringLiteral(".button-picto"), picto);
        return;
    }
    if (mStateNormal.pictoType() != StateButtonProperty::PICTO_VECTOR)
        return;
    // The vector icon is fitted from its own SVG size, the button's size and the wanted square. If
    // no fit results, no size is written.
    const IconFitSize fitted =
        IconFitSize::fit(mStateNormal.svgPicto().svgSize(), size, QSize(wanted, wanted));
    if (!fitted.isFitted())
        return;
    CssBlock icon;
    // The two kinds of markup from pictoHtml are sized differently: the SVG wrapper by width and
    // height, the font icon by its font size.
    if (showsInlineIcons(item)) {
        icon.setProperty(QStringLiteral("width"), CssBlock::pixels(fitted.size().width()));
        icon.setProperty(QStringLiteral("height"), CssBlock::pixels(fitted.size().height()));
        normal->setNestedBlock(QStringLiteral(".trvo-preview-fa"), icon);
    } else {
        icon.setProperty(QStringLiteral("font-size"), CssBlock::pixels(fitted.fontSize()));
        normal->setNestedBlock(QStringLiteral(" i"), icon);
    }
}

void ButtonCoreDatas::writeItemCss(ItemGenerationContext *item) const
{
    // These blocks are not tied to a screen, so only properties that do not depend on the button's
    // size belong here.
    CssBlock *plain = item->globalBlocks().block(0);
    CssBlock *hover = item->globalBlocks().block(1);
    plain->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    plain->setProperty(QStringLiteral("cursor"), QStringLiteral("pointer"));
    plain->setProperty(QStringLiteral("transition"), QStringLiteral("background 0.4s,border 0.4s"));

    // Only the uniform rendering has a flat background. The other two get theirs from the gradient
    // box, which writeScreenCss writes because its height differs by screen.
    if (mTypeRendering == BUTTON_RENDERING_UNIFORM) {
        CssBlock background;
        background.setColorProperty(QStringLiteral("background-color"), mStateNormal.backgroundColor());
        plain->setNestedBlock(QStringLiteral(".cont-button"), background);
        if (mStateOver.isEnabled()) {
            CssBlock overBackground;
            overBackground.setColorProperty(QStringLiteral("background-color"), mStateOver.backgroundColor());
            hover->setNestedBlock(QStringLiteral(".cont-button"), overBackground);
        }
    }

    CssBlock wrap;
    mTextButton.writeAlignCss(wrap);
    wrap.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    wrap.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    wrap.setProperty(QStringLiteral("z-index"), QStringLiteral("10"));
    wrap.setProperty(QStringLiteral("overflow"), QStringLiteral("hidden"));
    // The wrapper takes its width and height from .cont-button, its parent in the markup, whose
    // pixel size writeScreenCss sets for each screen. This rule can therefore be shared by the
    // screens.
    wrap.setProperty(QStringLiteral("width"), QStringLiteral("inherit"));
    wrap.setProperty(QStringLiteral("height"), QStringLiteral("inherit"));
    plain->setNestedBlock(QStringLiteral(".text_content-wrap"), wrap);

    CssBlock text;
    mTextButton.writeFontCss(text, false);
    text.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    text.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    text.setProperty(QStringLiteral("justify-content"), QStringLiteral("center"));
    writeTextAlignCss(&text, mTextButton.align());
    text.setProperty(QStringLiteral("z-index"), QStringLiteral("20"));
    plain->setNestedBlock(QStringLiteral(".text_content"), text);

    if (mStateOver.isEnabled()) {
        // The class trvo-picto-vector is found only on the font icon of a published page; inline
        // icons are reached through their path elements below.
        CssBlock icon;
        writeStateTextCss(&icon, &mStateOver, true);
        hover->setNestedBlock(QStringLiteral(".trvo-picto-vector"), icon);
        // A hovered inline icon takes the hover text colour; without a hover
        // state it keeps its own.
        if (showsInlineIcons(item)) {
            CssBlock path;
            path.setColorProperty(QStringLiteral("fill"), mStateOver.textColor());
            hover->setNestedBlock(QStringLiteral("path"), path);
        }
    }

    // Browsers give links a colour of their own, so the text style set on the item would not reach
    // them without a separate rule.
    CssBlock link;
    writeStateTextCss(&link, &mStateNormal, false);
    plain->setNestedBlock(QStringLiteral("a"), link);
    CssBlock overLink;
    writeStateTextCss(&overLink, &mStateOver, false);
    hover->setNestedBlock(QStringLiteral("a"), overLink);
    writeStateTextCss(plain, &mStateNormal, false);
    writeStateTextCss(hover, &mStateOver, false);
}

QByteArray ButtonCoreDatas::defaultDatas()
{
    // Builds a complete button and serialises it. The rendering type has to be set before the
    // colours, since setDefaultColors takes it as an argument.
    ButtonCoreDatas core;
    core.mTypeRendering = BUTTON_RENDERING_UNIFORM;
    core.mStateNormal.setDefaultColors(QColor(0x1f, 0x5f, 0xb2), core.mTypeRendering);
    core.mStateOver.setDefaultColors(QColor(0x00, 0x92, 0xff), core.mTypeRendering);
    core.mTextButton.setAlign(int(SimpleTextStyleProperty::Align::Center));
    return core.toString().toUtf8();
}

void ButtonCoreDatas::exchangeStyle(StyleExchangeRequest &request)
{
    switch (request.mode) {
    case StyleExchangeMode::Describe:
        // Appended, so types already in the list stay there.
        request.acceptedTypes.append(styleType());
        break;
    case StyleExchangeMode::Copy:
        request.typeName = styleType();
        // Starts from an empty container, so nothing of an earlier copy remains. The copy holds
        // the button's whole serialised data, not just its colours.
        request.container = ComponentStyleContainer();
        request.container.setLabel(request.label);
        request.container.setXmlDatas(toString().toUtf8());
        break;
    case StyleExchangeMode::Apply:
        break;
    }
}

void ButtonCoreDatas::updateImageUsages(Project *project, const QList<ButtonCoreSizeEntry> &entries)
{
    // One usage has to serve the screens together, so the largest side counts. An icon size of 48
    // on a 120 x 40 button gives 40, and 32 on a 200 x 60 button gives 32, so 40 is recorded. The
    // limit matches the one in writePictoCss; changing only one of them would make the recorded
    // size differ from the shown one. An empty list gives 0.
    int largest = 0;
    for (const ButtonCoreSizeEntry &entry : entries) {
        const QSize size = entry.size();
        const int side = std::min(mStateNormal.pictoSizeForScreen(entry.screen().key()),
                                  std::min(size.width(), size.height()));
        largest = std::max(largest, side);
    }
    mStateNormal.writePictureUsage(project, largest, &mMainImgUsages);
}

QString ButtonCoreDatas::renderingTypeLabel(int type)
{
    switch (type) {
    case BUTTON_RENDERING_GLOSSY:
        return QCoreApplication::translate("ButtonCoreDatas", "Glossy rendering");
    case BUTTON_RENDERING_GRADIENT:
        return QCoreApplication::translate("ButtonCoreDatas", "Gradient rendering");
    case BUTTON_RENDERING_UNIFORM:
        return QCoreApplication::translate("ButtonCoreDatas", "Uniform rendering");
    default:
        // Reached for a type outside the three known ones, so the caller always has a text to
        // show.
        return QStringLiteral("???");
    }
}

void ButtonCoreDatas::writeTextAlignCss(CssBlock *block, int align)
{
    // Left also serves for align values that are neither Center nor Right.
    QString value = QStringLiteral("left");
    if (align == int(SimpleTextStyleProperty::Align::Center))
        value = QStringLiteral("center");
    else if (align == int(SimpleTextStyleProperty::Align::Right))
        value = QStringLiteral("right");
    block->setProperty(QStringLiteral("text-align"), value);
}

void ButtonCoreDatas::writeGradientBox(const QSize &size, const StateButtonProperty &state,
                                       bool withTransition, CssBlock *parent) const
{
    // Callers pass the hover block and state unchecked by the enabled flag: a null block or a
    // disabled state writes nothing.
    if (!parent || !state.isEnabled())
        return;
    CssBlock box;
    box.setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
    box.setProperty(QStringLiteral("top"), QStringLiteral("0px"));
    box.setProperty(QStringLiteral("left"), QStringLiteral("0px"));
    // The width comes from .cont-button, as for the text wrapper, while the height is given in
    // pixels for this screen.
    box.setProperty(QStringLiteral("width"), QStringLiteral("inherit"));
    box.setProperty(QStringLiteral("height"), CssBlock::pixels(size.height()));
    const WGradient gradient = StateButtonProperty::gradient(mTypeRendering, state);
    // Without a valid gradient the box keeps its position, size and corners but gets no gradient
    // colours.
    if (gradient.isValid())
        gradient.writeCss(&box, withTransition);
    mRadius.writeCss(box);
    parent->setNestedBlock(QStringLiteral(".gradient-box"), box);
}

void ButtonCoreDatas::writeGlossyShineCss(const CornerProperty &radius, const QSize &size, CssBlock *parent)
{
    if (!parent)
        return;
    // The shine covers the upper 46 % of the button, one pixel in from the edge. Centring matters
    // only sideways, since moveTop then sets the vertical position. A 200 x 40 button gives left
    // 1, top 1, width 198 and height 18 (18.4 rounded).
    QRect shine(0, 0, size.width() - 2, roundHalfUp(size.height() * 0.46));
    shine.moveCenter(QRect(QPoint(0, 0), size).center());
    shine.moveTop(1);
    CssBlock block;
    block.setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
    block.setProperty(QStringLiteral("top"), CssBlock::pixels(shine.top()));
    block.setProperty(QStringLiteral("left"), CssBlock::pixels(shine.left()));
    block.setProperty(QStringLiteral("width"), CssBlock::pixels(shine.width()));
    block.setProperty(QStringLiteral("height"), CssBlock::pixels(shine.height()));
    WGradient gradient;
    // White fades from 40 % to 10 % opacity, so the button's own gradient shows through.
    QColor top(Qt::white);
    top.setAlphaF(0.4);
    QColor bottom(Qt::white);
    bottom.setAlphaF(0.1);
    gradient.firstColor() = WColorRGBA(top);
    gradient.secondColor() = WColorRGBA(bottom);
    gradient.firstPoint() = QPointF(0, 0);
    gradient.secondPoint() = QPointF(0, 95);
    gradient.writeCss(&block, false);
    // The corners are 2 pixels tighter than the button's and never negative: a radius of 10
    // becomes 8, a radius of 1 becomes 0. Radius 0 serves both left corners and radius 1 both
    // right ones.
    const QString left = CssBlock::pixels(std::max(radius.radius(0) - 2, 0));
    const QString right = CssBlock::pixels(std::max(radius.radius(1) - 2, 0));
    block.setProperty(QStringLiteral("border-top-left-radius"), left);
    block.setProperty(QStringLiteral("border-bottom-left-radius"), left);
    block.setProperty(QStringLiteral("border-top-right-radius"), right);
    block.setProperty(QStringLiteral("border-bottom-right-radius"), right);
    parent->setNestedBlock(QStringLiteral(".halo-box"), block);
}

void ButtonCoreDatas::sync()
{
    // The base class goes first. Each key names one member in the serialised data, so a renamed
    // key no longer finds values kept under the old name, and a new member needs its own line
    // here. The horizontal margin is passed together with its range.
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_rendering"), mTypeRendering);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("resp_values"), mRespValues);
    c.sync(QStringLiteral("margin_h"), mMarginH, MARGIN_RANGE);
    c.sync(QStringLiteral("text_button"), mTextButton);
    c.sync(QStringLiteral("state_normal"), mStateNormal);
    c.sync(QStringLiteral("state_over"), mStateOver);
    c.sync(QStringLiteral("main_img_usages"), mMainImgUsages);
    c.sync(QStringLiteral("txt_core"), mTxtCore);
}
