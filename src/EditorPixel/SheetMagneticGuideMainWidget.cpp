/*
 * Shows one guide's coordinate in a number field and exchanges it with the scene through
 * GuiEditorSignalConnector. A selection or a drag in the scene ends in showPosition, while a value
 * change in the field goes out through emitChangesPosition. Both directions choose the axis from
 * mGuide, so loadFromSelection sets it before it shows a position.
 */
#include "SheetMagneticGuideMainWidget.h"

#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "SpinBox.h"

#include <QSpinBox>
#include <QVBoxLayout>

SheetMagneticGuideMainWidget::SheetMagneticGuideMainWidget(QWidget *parent)
    : SheetWidget(parent), mPosition(new SpinBox(this))
{
    addTitleLabel(tr("Magnetic guide"));
    addSectionLabel(tr("Guide position"));
    mPosition->setMaximumWidth(60);
    // Filled before valueChanged is connected, so this first value does not reach
    // emitChangesPosition.
    showPosition(QPointF());
    contentLayout()->addWidget(mPosition);
    connect(mPosition, qOverload<int>(&QSpinBox::valueChanged), this,
            &SheetMagneticGuideMainWidget::emitChangesPosition);
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::geometryChangeFromScene, this,
            &SheetMagneticGuideMainWidget::onGeometryChangeFromScene);
}

void SheetMagneticGuideMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // Anything other than a guide leaves mGuide null, and the axis then falls back to y.
    mGuide = selection.item ? dynamic_cast<DataMagneticGuide *>(selection.item->data()) : nullptr;
    if (selection.kind == SelectionChangeObject::KIND_ONE && mGuide)
        showPosition(selection.item->pagePosition());
    onLoadResponsiveDatas();
}

int SheetMagneticGuideMainWidget::shownPosition() const
{
    return mPosition->value();
}

void SheetMagneticGuideMainWidget::onGeometryChangeFromScene(ItemGeometryChangeObject change)
{
    // changes is a set of flags; a change without the position bit leaves the field as it is.
    if (change.changes & ItemGeometryChangeObject::CHANGE_POSITION)
        showPosition(change.position);
}

void SheetMagneticGuideMainWidget::emitChangesPosition()
{
    const int value = mPosition->value();
    // A horizontal guide lies at a y: with 250 in the field it sends (0, 250), a vertical one
    // (250, 0).
    const bool horizontal = !mGuide || mGuide->isHorizontal();
    ItemGeometryChangeObject change;
    change.changes = ItemGeometryChangeObject::CHANGE_POSITION;
    change.position = horizontal ? QPointF(0, value) : QPointF(value, 0);
    change.centre = change.position;
    emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
}

void SheetMagneticGuideMainWidget::showPosition(const QPointF &position)
{
    const bool horizontal = !mGuide || mGuide->isHorizontal();
    mPosition->showValue(int(horizontal ? position.y() : position.x()), DataMagneticGuide::POSITION_RANGE);
}
