/*
 * Hosts the geometry panel and itself handles the lock point of a floating component, which is
 * kept per screen. A load hands the selection to the panel, then reads the lock point from the
 * current screen's record. An edit in the float box writes it back and reports an element change
 * only if the value differs, after which the panel announces a geometry change and the inspector
 * repaints. The panel's rotation signal is passed on to the inspector.
 */
#include "SheetGeometryWidget.h"

#include "DatasMultiPart/DataSerializableItem.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "FloatingModeBox.h"
#include "Inspector/InspectorEditor.h"
#include "WidgetGeometry.h"

#include <QVBoxLayout>

namespace {

DataResponsiveComp *componentScreenRecord(DataSerializableItem *data, const ScreenKey &key)
{
    // Null stands for no data, no record for the screen or a record of another type; callers need
    // just one test.
    return data ? dynamic_cast<DataResponsiveComp *>(data->responsiveData(key)) : nullptr;
}

} // namespace

SheetGeometryWidget::SheetGeometryWidget(QWidget *parent)
    : SheetWidget(parent), mGeometryPanel(new WidgetGeometry(this))
{
    contentLayout()->addWidget(mGeometryPanel);
    connect(mGeometryPanel, &WidgetGeometry::rotationSelectedComponentChanged, this,
            &SheetGeometryWidget::rotationSelectedComponentChanged);
    // The header switch and a new lock point arrive by this same signal, so the slot has to tell
    // them apart by comparing values.
    connect(mGeometryPanel->floatingBox(), &GroupBoxExpandableInspector::modified, this,
            &SheetGeometryWidget::onChangeFloatMode);
}

SheetDescriptor SheetGeometryWidget::descriptor()
{
    return SharedSheetDescriptors::geometry();
}

void SheetGeometryWidget::setInspector(InspectorEditor *inspector)
{
    // The base class takes the inspector first; a null one is accepted and simply gets no
    // connection.
    SheetWidget::setInspector(inspector);
    if (inspector)
        connect(this, &SheetGeometryWidget::rotationSelectedComponentChanged, inspector,
                &InspectorEditor::onRotationSelectedComponentChanged);
}

void SheetGeometryWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    mGeometryPanel->loadSelection(selection);
    onLoadResponsiveDatas();
}

void SheetGeometryWidget::onLoadResponsiveDatas()
{
    if (DataResponsiveComp *record = componentScreenRecord(editedData(), screenKey()))
        mGeometryPanel->floatingBox()->loadLockPoint(record->floatProperties());
}

void SheetGeometryWidget::onModifyResponsiveDatas()
{
    DataResponsiveComp *record = componentScreenRecord(editedData(), screenKey());
    if (!record)
        return;
    // Read before the write below, which overwrites it in the same record. Going from 0 to 2
    // reports an element change; a mere header switch finds 0 again and returns early.
    const int lockPoint = record->floatProperties().lockPoint();
    mGeometryPanel->floatingBox()->writeLockPoint(&record->floatProperties());
    // Switching the mode on or off leaves the lock point as it was: the
    // switch itself is the scene's one step.
    if (record->floatProperties().lockPoint() == lockPoint)
        return;
    onModifyElement();
}

void SheetGeometryWidget::onChangeFloatMode()
{
    // The lock point is stored first, so the record already holds it when the panel announces the
    // change.
    onModifyResponsiveDatas();
    mGeometryPanel->emitChanges(ItemGeometryChangeObject::CHANGE_ROTATION);
    if (inspector())
        inspector()->forceInspectorRepaint();
}
