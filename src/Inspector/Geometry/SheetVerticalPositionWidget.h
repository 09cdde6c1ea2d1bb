#pragma once

#include "DatasMultiPart/SheetDescriptor.h"
#include "EditorPixel/ItemGeometryChangeObject.h"
#include "Inspector/SheetWidget.h"
#include "SpinBox.h"

// The vertical-position tab of the kinds placed only vertically: the top of
// the component in page pixels. A typed value goes to the scene as a move;
// the scene's moves come back into the field.
class SheetVerticalPositionWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetVerticalPositionWidget(QWidget *parent = nullptr);

    static SheetDescriptor descriptor();
    QSpinBox *positionEdit() const { return mPositionEdit; }

    void loadFromSelection(const SelectionChangeObject &selection) override;

public slots:
    void emitChangesPosition();
    void onGeometryChangeFromScene(ItemGeometryChangeObject change);

private:
    // Shows the top, even beyond what the field accepts when typed.
    void showPosition(double y);

    SpinBox *mPositionEdit;
};
