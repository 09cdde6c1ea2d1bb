/*
 * Places, describes and stores a snap guide. On insertion, one coordinate is taken from the
 * context, y for a horizontal guide and x for a vertical one, along with the current screen.
 * sync() then carries these values to and from the document, and the editor's item and tab are
 * obtained by name from EditorFactories.
 */
#include "DataMagneticGuide.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"

#include <QCoreApplication>

#include <algorithm>

void DataMagneticGuide::prepareInsertion(InsertionContext &context)
{
    if (context.mode() == InsertionMode::Click) {
        // Space left of the page gives a negative left edge, which counts as 0: an edge at -120
        // puts a vertical guide at 30, one at 200 puts it at 230.
        const QRectF area = context.visibleArea();
        mGuidePosition = isHorizontal() ? int(area.top() + 30) : int(std::max(area.left(), 0.0) + 30);
    } else if (context.mode() == InsertionMode::Drop) {
        const QPointF cursor = context.cursorPos();
        mGuidePosition = int(isHorizontal() ? cursor.y() : cursor.x());
    }
    mGuideScreen = context.screen();
}

GraphicsItemEditor *DataMagneticGuide::createEditorItem()
{
    return EditorFactories::createSceneItem(QStringLiteral("MagneticGuideItem"));
}

ComponentDescriptor DataMagneticGuide::descriptor() const
{
    ComponentDescriptor descriptor;
    // As in isHorizontal(), any value other than VERTICAL is treated as horizontal.
    if (mOrientation == VERTICAL) {
        descriptor.icon = QStringLiteral(":/components/guide_vertical.png");
        descriptor.name = QCoreApplication::translate("DataMagneticGuide", "Vertical magnetic guide");
    } else {
        descriptor.icon = QStringLiteral(":/components/guide_horizontal.png");
        descriptor.name = QCoreApplication::translate("DataMagneticGuide", "Horizontal magnetic guide");
    }
    SheetDescriptor positionTab;
    positionTab.icon = QStringLiteral(":/components/sheets/guide_rule.svg");
    positionTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetMagneticGuideMainWidget"));
    descriptor.sheets = {positionTab};
    return descriptor;
}

void DataMagneticGuide::sync()
{
    DataSerializableItem::sync();
    SContext &c = context();
    c.syncName(QStringLiteral("guide_label"), mGuideLabel);
    c.sync(QStringLiteral("orientation"), mOrientation);
    // The bounds are those of stored page heights, not the field's POSITION_RANGE, since a dragged
    // guide may lie beyond what the field accepts.
    c.sync(QStringLiteral("guide_position"), mGuidePosition, PageResponsiveData::STORED_HEIGHT_RANGE);
    c.sync(QStringLiteral("guide_screen"), mGuideScreen);
}
