/*
 * Writes a Font Awesome icon as inline SVG for the editor's view and as a font glyph for the
 * published page. generateHtml() looks the icon up by mSvgRef, passes its natural size to
 * writeSizeCss() for the CSS of each screen, then builds the markup in the mode chosen by
 * isEditorView(). Both halves must agree on that mode: the SVG is sized by width and height, the
 * glyph by font size.
 */
#include "DataItemIconFa.h"

#include "ColorUtils.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "FontAwesome/FontAwesomeIconData.h"
#include "FontAwesome/FontAwesomeIconSvg.h"
#include "FontAwesome/FontAwesomeLoader.h"
#include "FontAwesome/IconFitSize.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString ICON_PICTURE = QStringLiteral(":/components/font_awesome.png");

} // namespace

// A new component starts with this icon. The type is the one that sync() also gives to icons read
// in the older form.
DataItemIconFa::DataItemIconFa()
{
    mSvgRef.setType(1);
    mSvgRef.setKey(QStringLiteral("smile"));
    mSvgRef.setSubKey(QStringLiteral("regular"));
}

// Writes one size rule for each screen pair of the context. The icon is fitted to the item's
// geometry on that screen and to a square whose side is the screen's size setting, or
// DEFAULT_MAX_SIZE as the fallback.
void DataItemIconFa::writeSizeCss(ItemGenerationContext *context, const QSize &iconSize, bool svgMode)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveIconFa *record = mResp.get(ScreenKey(pair.source(), true));
        const int largest = mRespSizeIcon.computedValue(pair.source().key(), DEFAULT_MAX_SIZE);
        // The largest size is used for both sides: a setting of 80 gives an 80 x 80 limit,
        // whatever the icon's proportions.
        const IconFitSize fitted =
            IconFitSize::fit(iconSize, record->geometry().size(), QSize(largest, largest));
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        if (svgMode) {
            CssBlock preview;
            preview.setProperty(QStringLiteral("width"), CssBlock::pixels(fitted.size().width()));
            preview.setProperty(QStringLiteral("height"), CssBlock::pixels(fitted.size().height()));
            // The selector must match the class of the div that generateHtml() puts around the
            // SVG; otherwise the preview gets no size.
            block->setNestedBlock(QStringLiteral(".trvo-preview-fa"), preview);
        } else {
            // The glyph follows the font size: the i element is 1em high, so a font size of 48
            // pixels makes it 48 pixels high.
            block->setProperty(QStringLiteral("font-size"), CssBlock::pixels(fitted.fontSize()));
        }
    }
}

void DataItemIconFa::generateHtml(ItemGenerationContext *context)
{
    // Requested before the lookup, so the page asks for the module even when the icon is not
    // found.
    context->componentContext()->modules().fontAwesome = true;
    const bool svgMode = context->isEditorView();
    FontAwesomeLoader loader;
    FontAwesomeIconEntry entry;
    FontAwesomeIconSvg svg;
    // A failed load, an unknown key or a style without a drawing leaves svg invalid, and
    // generation goes on without the icon.
    if (loader.load() && loader.findIcon(mSvgRef.key(), &entry))
        svg = entry.svgForStyle(mSvgRef.subKey());
    // An icon the catalogue lacks is written empty, with no size.
    QSize iconSize(-1, -1);
    QString inner;
    QString iconClasses;
    if (svg.isValid()) {
        iconSize = svg.size();
        if (svgMode) {
            inner = QStringLiteral("<div class='trvo-preview-fa' "
                                   "style='display:block;margin:0px;padding:0px;line-height:0px;'>") +
                    svg.svgText(mColorMain.color()) + QStringLiteral("</div>");
        }
        // Used by the published markup alone; the editor's view carries the drawing itself.
        iconClasses = svg.cssClass();
    }
    writeSizeCss(context, iconSize, svgMode);
    // Zero keeps the editor's SVG free of the extra space that a text line would add around it;
    // the glyph is text and needs a full line.
    context->globalBlocks().block(0)->setProperty(QStringLiteral("line-height"),
                                                  svgMode ? QStringLiteral("0px") : QStringLiteral("100%"));
    DataItemBase::generateHtml(context);
    if (!svgMode) {
        // For an icon that was not found, the element is still written, with an empty class.
        inner = QStringLiteral("<i style='height:1em;color:%1;' class=\"%2\"></i>")
                    .arg(ColorUtils::colorToCss(mColorMain.color()), iconClasses);
    }
    // The flex box centres the icon in both directions, because the fitted icon can be smaller
    // than the item.
    const QString html = QStringLiteral("<div %1 style='"
                                        "display:flex;flex-direction:row;align-items:center;"
                                        "justify-content: center;"
                                        "' class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), inner);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemIconFa::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

ComponentDescriptor DataItemIconFa::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = ICON_PICTURE;
    descriptor.name = QCoreApplication::translate("DataItemIconFa", "Icon Font Awesome");
    SheetDescriptor mainTab;
    mainTab.icon = ICON_PICTURE;
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetIconFaMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

void DataItemIconFa::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("fa_icon_color_main"), mColorMain);
    c.sync(QStringLiteral("respSizeIcon"), mRespSizeIcon);
    if (c.isReading()) {
        // Older projects hold the icon as a name and a style.
        FontAwesomeIconData older;
        c.sync(QStringLiteral("fa_icon"), older);
        // An older icon settles the reference, and the return leaves "SvgImageRef" unread so that
        // it cannot replace this one. An empty key means the project has no icon in that form, and
        // reading goes on below.
        if (!older.key().isEmpty()) {
            mSvgRef.setType(1);
            mSvgRef.setKey(older.key());
            mSvgRef.setSubKey(older.style());
            return;
        }
    }
    // Writing comes straight here and stores this form only, so a project with an older icon is
    // converted the next time it is saved.
    c.sync(QStringLiteral("SvgImageRef"), mSvgRef);
}
