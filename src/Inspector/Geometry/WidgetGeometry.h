#pragma once

#include "EditorPixel/ItemGeometryChangeObject.h"
#include "EditorPixel/SelectionChangeObject.h"

#include <QSpinBox>
#include <QWidget>

class BannerBox;
class Button;
class DevOptionsBox;
class FloatingModeBox;
class FollowFooterPageBox;
class NumberRange;
class PageItem;
class QLabel;
class SpinBox;
class Wheel;

// "Item size & position": the selected component's position, size and
// rotation as numbers, rotation buttons and a wheel, and the four option
// boxes. The panel does not write the component: each edit goes to the
// scene as a change record (geometryChangeFromInspector), and the scene's
// own changes come back through geometryChangeFromScene. Nothing is sent
// while the fields are filled from a selection or from the scene.
class WidgetGeometry : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetGeometry(QWidget *parent = nullptr);

    // Connects a spin box's value change to the slot: the int signal of a
    // QSpinBox, the double one of a QDoubleSpinBox.
    template<class Receiver, class Slot>
    static void connectSpinBox(QSpinBox *spinBox, Receiver *receiver, Slot slot);

    void loadSelection(const SelectionChangeObject &selection);
    // Sends the fields that the change flags name.
    void emitChanges(int changes);

    BannerBox *bannerBox() const { return mBannerBox; }
    FollowFooterPageBox *followFooterBox() const { return mFollowFooterBox; }
    FloatingModeBox *floatingBox() const { return mFloatingBox; }
    DevOptionsBox *devOptionsBox() const { return mDevOptionsBox; }

signals:
    void rotationSelectedComponentChanged(int rotation);

public slots:
    void emitChangesPosition();
    void emitChangesSize();
    void onBannerModeChange();
    void onTypeLockPageChange();
    void onSpecialPropsChange();
    void upRotation();
    void downRotation();
    void onRotationChange(int value);
    void onGeometryChangeFromScene(ItemGeometryChangeObject change);

private:
    SpinBox *addNumberField(const char *name, const NumberRange &range);
    void setRotationControlsVisible(bool visible);
    void setHorizontalFieldsVisible(bool visible);
    void showRotation(int rotation);
    // Show the corner and the size in their fields, even beyond what the
    // fields accept when typed (SpinBox::showValue).
    void showPosition(const QPointF &corner);
    void showSize(const QSize &size);
    int rotationStep() const;
    void turnTo(int rotation);
    // The corner to send for the position fields: a field still showing
    // the item's coordinate (truncated) keeps the exact one, so that an edit
    // of X never moves the item along Y.
    QPointF typedCorner(const PageItem *item) const;
    // Says in the size field's tool tip why the scene took another value
    // than the one typed (the page, the component's smallest size).
    void explainSize(QSpinBox *field, int typed, int taken);

    bool mLoading = false;
    // The size being sent to the scene, until the scene answers.
    QSize mTypedSize;
    SelectionChangeObject mSelection;
    QLabel *mRotationTitle = nullptr;
    SpinBox *mEditX = nullptr;
    SpinBox *mEditY = nullptr;
    SpinBox *mEditWidth = nullptr;
    SpinBox *mEditHeight = nullptr;
    SpinBox *mEditRotation = nullptr;
    Wheel *mWheel = nullptr;
    Button *mDownRotation = nullptr;
    Button *mUpRotation = nullptr;
    BannerBox *mBannerBox = nullptr;
    FollowFooterPageBox *mFollowFooterBox = nullptr;
    FloatingModeBox *mFloatingBox = nullptr;
    DevOptionsBox *mDevOptionsBox = nullptr;
};

template<class Receiver, class Slot>
void WidgetGeometry::connectSpinBox(QSpinBox *spinBox, Receiver *receiver, Slot slot)
{
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), receiver, slot);
}
