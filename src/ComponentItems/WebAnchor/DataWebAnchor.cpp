/*
 * Holds an anchor's label and its vertical position per screen, and writes both into the generated
 * page. The label becomes the element's id through htmlId() and PageAnchorIds, which settles
 * clashes between the anchors of a page. The positions become one "top" value per screen, while
 * the rest of the style is shared. The class also names its scene item and its inspector tabs, and
 * stores its two fields in sync().
 */
#include "DataWebAnchor.h"
#include "DatasMultiPart/ComponentDescriptor.h"

#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "PageAnchorIds.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "StringUtils.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString DataWebAnchor::labelOrUnnamed() const
{
    return mAnchorLabel.isEmpty() ? QCoreApplication::translate("DataWebAnchor", "Unnamed anchor")
                                  : mAnchorLabel;
}

QString DataWebAnchor::htmlId() const
{
    // The order matters: blanks are trimmed and collapsed before they turn into "_", so "  Our
    // Team " gives "our_team" and not a run of underscores.
    QString id = mAnchorLabel.simplified().toLower();
    id.replace(QLatin1Char(' '), QLatin1Char('_'));
    id = StringUtils::removeAccents(id).normalized(QString::NormalizationForm_D);
    id.remove(QRegularExpression(QStringLiteral("[^a-zA-Z0-9\\s\\_]")));
    return id;
}

void DataWebAnchor::prepareInsertion(InsertionContext &context)
{
    // Only the record of the context's screen is placed; without one the insertion changes
    // nothing.
    DataResponsiveVerticalComp *record = mResp.get(context.screenKey());
    if (!record)
        return;
    // With a visible area that starts at 400, a click puts the anchor at 430.
    if (context.mode() == InsertionMode::Click)
        record->setVerticalPos(context.visibleArea().top() + 30);
    else if (context.mode() == InsertionMode::Drop)
        record->setVerticalPos(context.cursorPos().y());
}

void DataWebAnchor::generateHtml(ItemGenerationContext *context)
{
    // These properties are common to all screens. Without the absolute position, the "top" set per
    // screen would have no effect; the sizes give the empty element an extent.
    CssBlock *all = context->globalBlocks().block(0);
    all->setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
    all->setProperty(QStringLiteral("width"), QStringLiteral("1px"));
    all->setProperty(QStringLiteral("min-width"), QStringLiteral("1px"));
    all->setProperty(QStringLiteral("min-height"), QStringLiteral("1px"));
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveVerticalComp *record = mResp.get(ScreenKey(pair.source()));
        const double offset = context->bottomOffsets().value(pair.source());
        // The position loses its fraction before the offset is added, then the sum is cut again:
        // 120.9 with an offset of 15.5 gives 120 + 15.5, so 135, where adding first would give
        // 136.
        const int top = int(int(record->verticalPos()) + offset);
        blockForScreen(context->screenCss(), pair, 0)
            ->setProperty(QStringLiteral("top"), QStringLiteral("%1px").arg(top));
    }
    // The ids are worked out for the whole page, because a number added to a repeated id depends
    // on the other anchors. The result is empty when the page does not list this anchor, and then
    // the id it asks for is used as it is.
    QString id = PageAnchorIds(context->componentContext()->page()).id(getUID());
    if (id.isEmpty())
        id = PageAnchorIds::askedId(*this);
    context->html() += QStringLiteral("<a id=\"%1\" class='%2'></a>").arg(id, context->compId());
}

GraphicsItemEditor *DataWebAnchor::createEditorItem()
{
    // The scene item is requested by name, so this data class does not depend on the editor's item
    // class.
    return EditorFactories::createSceneItem(QStringLiteral("AnchorItem"));
}

ComponentDescriptor DataWebAnchor::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/web_anchor.png");
    descriptor.name = QCoreApplication::translate("DataWebAnchor", "Anchor");
    SheetDescriptor anchorTab;
    anchorTab.icon = QStringLiteral(":/components/web_anchor.png");
    anchorTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetAnchorMainWidget"));
    // The anchor's own tab comes first, followed by the shared tab for the vertical position.
    descriptor.sheets = {anchorTab, SharedSheetDescriptors::verticalPosition()};
    return descriptor;
}

void DataWebAnchor::sync()
{
    // The base class syncs its own fields first. The keys identify the stored values, so a renamed
    // key would no longer match data saved under the old one.
    DataSerializableItem::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.syncName(QStringLiteral("anchor_label"), mAnchorLabel);
}
