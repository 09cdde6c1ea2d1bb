#pragma once

#include "EditorPixel/ItemGeometryChangeObject.h"
#include "Inspector/SheetWidget.h"

class DataMagneticGuide;
class SpinBox;

// The inspector tab of a magnetic guide: its position as a number, sent to
// the scene as a typed position and refreshed when the guide is dragged.
// The edited guide is not owned.
class SheetMagneticGuideMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetMagneticGuideMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;
    int shownPosition() const;

public slots:
    void onGeometryChangeFromScene(ItemGeometryChangeObject change);
    void emitChangesPosition();

private:
    // Shows the guide's position, even beyond what the field accepts when
    // typed.
    void showPosition(const QPointF &position);

    SpinBox *mPosition;
    DataMagneticGuide *mGuide = nullptr;
};
