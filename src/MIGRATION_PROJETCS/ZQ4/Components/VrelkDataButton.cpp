/*
 * Fills one new button from an old button element, in an order where each step feeds the next. The
 * base places the button, readFontSizes takes its height from that placement, and readLook turns
 * the height into a corner radius and sets the rendering. readStates then derives linked colours
 * from that rendering. The two static readers take a path prefix and a core, so that the contact
 * form can use them for its send button.
 */
#include "VrelkDataButton.h"

#include "ComponentItems/Button/AutoButtonColors.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "LogRecord.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Project/Screens/ScreenResponsive.h"
#include "Zq4LinkConversion.h"

namespace {

const QString BUTTON_PROPS = QStringLiteral("./graphic_props/");

} // namespace

void VrelkDataButton::readElement(MapBasePageZq4 &page)
{
    // Must come first: it sets the page and focus that xml() depends on, and gives the button the
    // geometry from which the height is read.
    VrelkDataBaseComponent::readElement(page);
    const int height = readFontSizes();
    readLook(height);
    readStates(xml(), process(), BUTTON_PROPS, mButton.core());
    readLanguageObjects();
}

int VrelkDataButton::readFontSizes()
{
    const QString sizePath = BUTTON_PROPS + QStringLiteral("text-style/size");
    // A button without a text size keeps the size of a new button, which
    // the size field accepts; 0 would be none.
    const bool sized = !xml().stringValue(sizePath).isEmpty();
    const int size = xml().intValue(sizePath);
    int height = 0;
    for (const ScreenResponsive &screen : workScreens()) {
        // Each screen with a record overwrites the height, so the last one counts. Without any
        // record it stays 0, and the corner radius computed from it is then 0 before it is
        // bounded.
        if (DataResponsiveComp *record = mButton.responsiveComp(ScreenKey(screen, true)))
            height = record->geometry().size().height();
        if (sized)
            mButton.core().respValues().fontSize().setComputedValue(size, screen.key());
    }
    return height;
}

void VrelkDataButton::readLook(int height)
{
    ButtonCoreDatas &core = mButton.core();
    core.textStyle().setFontFamily(xml().stringValue(BUTTON_PROPS + QStringLiteral("text-style/family")));
    static const QMap<QString, int> alignments = {
        {QStringLiteral("left"), 1}, {QStringLiteral("center"), 2}, {QStringLiteral("right"), 3}};
    const QString align = xml().stringValue(BUTTON_PROPS + QStringLiteral("text-style/align"));
    // Any other text, or none, keeps the alignment of a new button.
    if (alignments.contains(align))
        core.textStyle().setAlign(alignments.value(align));
    Zq4LinkConversion::linkValue(xml(), BUTTON_PROPS + QStringLiteral("link"), mButton.link(), process());
    const int corner = xml().intValue(BUTTON_PROPS + QStringLiteral("corner"));
    if (corner > 0) {
        // The old corner was a percentage of half the height; the radius is
        // at most what the corner field accepts, bounded before it is rounded.
        core.radius().setEnabled(true);
        // A corner of 50 on a button 40 high gives 0.5 * 20 = 10, and 100 gives 20, half the
        // height. A corner of 0 or less never gets here and leaves the radius as it was.
        const double radius = corner / 100.0 * (height * 0.5);
        core.radius().radii() = {qRound(CornerProperty::RADIUS_RANGE.fit(radius, 0))};
    }
    // Has to be done before readStates, which computes linked colours for the core's rendering
    // type.
    readRendering(xml(), BUTTON_PROPS, core);
}

void VrelkDataButton::readRendering(MigrationXmlDocument &xml, const QString &prefix, ButtonCoreDatas &core)
{
    static const QMap<int, int> renderings = {
        {0, BUTTON_RENDERING_UNIFORM}, {1, BUTTON_RENDERING_GRADIENT}, {2, BUTTON_RENDERING_GLOSSY}};
    const int style = xml.intValue(prefix + QStringLiteral("button_style"));
    if (renderings.contains(style))
        core.renderingType() = renderings.value(style);
}

// The core's rendering type must already be set. Colours are first read as written in the page,
// then three of them are replaced if the page links them to the background.
void VrelkDataButton::readStates(MigrationXmlDocument &xml, MigrationZq4MainProcess *process,
                                 const QString &prefix, ButtonCoreDatas &core)
{
    const QString normal = prefix + QStringLiteral("state_normal/");
    StateButtonProperty &state = core.normalState();
    state.setTransparentColors();
    // The text falls back to black, unlike the other colours, so that a label without a colour
    // stays visible.
    state.textColor() = WColorRGBA(xml.colorValue(normal + QStringLiteral("font_color/col"), Qt::black));
    state.picto().setUuidRes(
        process->importImage(xml.stringValue(normal + QStringLiteral("picto/ref"))).uid());
    state.backgroundColor() =
        WColorRGBA(xml.colorValue(normal + QStringLiteral("bg/color/col"), Qt::transparent));
    state.firstBorderColor() =
        WColorRGBA(xml.colorValue(normal + QStringLiteral("border_color/col"), Qt::transparent));
    state.secondBorderColor() =
        WColorRGBA(xml.colorValue(normal + QStringLiteral("inner_border_color/col"), Qt::transparent));
    state.gradientColor() =
        WColorRGBA(xml.colorValue(normal + QStringLiteral("bg_3d_color/col"), Qt::transparent));
    state.linked() = xml.boolValue(normal + QStringLiteral("chain_colors"));
    if (!state.linked())
        return;
    AutoButtonColors colors;
    // Works from the background and rendering read earlier. The border, inner border and gradient
    // colours from the page are dropped for the derived ones; text and background stay as read.
    colors.compute(core.renderingType(), state.backgroundColor());
    state.firstBorderColor() = colors.firstBorder;
    state.secondBorderColor() = colors.secondBorder;
    state.gradientColor() = colors.gradient;
}

// Called by readLanguageObjects with the focus on the language object, so these paths start there
// and not at the button element.
void VrelkDataButton::readLanguageObject(const LangKey &key)
{
    ButtonV2CoreMultilingualDatas &texts = mButton.core().texts();
    texts.label().setPlainText(key.code(), xml().stringValue(QStringLiteral("./label")));
    texts.tooltip().setPlainText(key.code(), xml().stringValue(QStringLiteral("./tooltip")));
    LOG_RECORD(LogRecord::Trace) << "verif txt button=" << texts.label().toPlainText(key.code());
}
