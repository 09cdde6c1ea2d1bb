#pragma once

#include "DatasMultiPart/SheetDescriptor.h"
#include "Inspector/SheetWidget.h"

class WidgetGeometry;

// The geometry tab: the panel of position, size, rotation and options. The
// panel's edits go to the scene as change records; only the floating lock
// point, kept per screen, is written here as a property change.
class SheetGeometryWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetGeometryWidget(QWidget *parent = nullptr);

    static SheetDescriptor descriptor();
    WidgetGeometry *geometryPanel() const { return mGeometryPanel; }

    void setInspector(InspectorEditor *inspector) override;
    void loadFromSelection(const SelectionChangeObject &selection) override;

signals:
    void rotationSelectedComponentChanged(int rotation);

public slots:
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;
    void onChangeFloatMode();

private:
    WidgetGeometry *mGeometryPanel;
};
