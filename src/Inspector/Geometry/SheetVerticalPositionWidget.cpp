/*
 * Keeps one number field in step with the top of the selected component, in both directions. A
 * selection or a move in the scene is displayed through showPosition, and a typed value leaves as
 * a position record on GuiEditorSignalConnector. The widget holds no copy of the position beyond
 * the field itself.
 */
#include "SheetVerticalPositionWidget.h"

#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "SpinBox.h"
#include "WidgetGeometry.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

SheetVerticalPositionWidget::SheetVerticalPositionWidget(QWidget *parent)
    : SheetWidget(parent), mPositionEdit(new SpinBox(this))
{
    contentLayout()->addWidget(new QLabel(tr("Vertical position"), this));
    mPositionEdit->setMaximumWidth(60);
    showPosition(0);
    contentLayout()->addWidget(mPositionEdit);
    WidgetGeometry::connectSpinBox(mPositionEdit, this, &SheetVerticalPositionWidget::emitChangesPosition);
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::geometryChangeFromScene, this,
            &SheetVerticalPositionWidget::onGeometryChangeFromScene);
}

SheetDescriptor SheetVerticalPositionWidget::descriptor()
{
    return SharedSheetDescriptors::verticalPosition();
}

void SheetVerticalPositionWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    if (selection.kind != SelectionChangeObject::KIND_ONE || !selection.item)
        return;
    showPosition(selection.item->pagePosition().y());
}

void SheetVerticalPositionWidget::emitChangesPosition()
{
    ItemGeometryChangeObject change;
    change.changes = ItemGeometryChangeObject::CHANGE_POSITION;
    // With no horizontal field there is no X to send: a typed 120 leaves as the point (0, 120).
    change.position = QPointF(0, mPositionEdit->value());
    change.centre = change.position;
    emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
}

void SheetVerticalPositionWidget::onGeometryChangeFromScene(ItemGeometryChangeObject change)
{
    // A record may carry only a size or a rotation; its position is then not meant to be read.
    if (!(change.changes & ItemGeometryChangeObject::CHANGE_POSITION))
        return;
    showPosition(change.position.y());
}

void SheetVerticalPositionWidget::showPosition(double y)
{
    // The cast drops the fraction, so a top of 120.9 is shown as 120.
    mPositionEdit->showValue(int(y), DataResponsiveVerticalComp::VERTICAL_POS_RANGE);
}
