/*
 * Builds the geometry panel and translates between its controls and geometry change records.
 * loadSelection stores the selection and fills the controls from its item; the edit slots then all
 * end in emitChanges, which gathers the values named by its flags and sends one record. Answers
 * and moves from the scene come in through onGeometryChangeFromScene, which writes them back to
 * the fields. Two members tie these paths together: mLoading holds back records while the fields
 * are being filled, and mTypedSize lives only for the length of one emit, so that the scene's
 * answer can be compared with what was typed.
 */
#include "WidgetGeometry.h"

#include "BannerBox.h"
#include "Button.h"
#include "Controls/Wheel.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DataItemGeometry.h"
#include "DevOptionsBox.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/InspectorSizeChange.h"
#include "EditorPixel/PageItem.h"
#include "FloatingModeBox.h"
#include "FollowFooterPageBox.h"
#include "GeneralGui/EditorUiStyle.h"
#include "SpinBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Hiding and showing a shown field again forces its repaint.
void repaintShownField(QWidget *field)
{
    // Without this test show() would bring back a field hidden on purpose, such as X and width
    // under a banner.
    if (!field->isVisible())
        return;
    // Hiding a focused field makes it lose the focus, so a caller that must keep the focus has to
    // restore it afterwards.
    field->hide();
    field->show();
}

QLabel *fieldLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

Button *rotationButton(const char *name, const QString &iconPath, QWidget *parent)
{
    auto *button = new Button(parent);
    button->setObjectName(QLatin1String(name));
    button->setMaximumWidth(40);
    EditorUiStyle::styleTransparentIconButton(button, iconPath);
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(18, 18));
    return button;
}

} // namespace

WidgetGeometry::WidgetGeometry(QWidget *parent) : QWidget(parent)
{
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Item size & position"), this);
    title->setObjectName(QStringLiteral("label"));
    title->setWordWrap(true);
    verticalLayout->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    mEditX = addNumberField("edit_x", DataItemGeometry::X_RANGE);
    mEditY = addNumberField("edit_y", DataItemGeometry::Y_RANGE);
    mEditWidth = addNumberField("edit_width", DataItemGeometry::WIDTH_RANGE);
    mEditHeight = addNumberField("edit_height", DataItemGeometry::HEIGHT_RANGE);
    grid->addWidget(fieldLabel(tr("X :"), "label_8", this), 0, 0);
    grid->addWidget(mEditX, 0, 1);
    grid->addWidget(fieldLabel(tr("Y :"), "label_9", this), 0, 2);
    grid->addWidget(mEditY, 0, 3);
    grid->addWidget(fieldLabel(tr("L :"), "label_4", this), 2, 0);
    grid->addWidget(mEditWidth, 2, 1);
    grid->addWidget(fieldLabel(tr("H :"), "label_3", this), 2, 2);
    grid->addWidget(mEditHeight, 2, 3);
    mRotationTitle = new QLabel(tr("Rotation"), this);
    mRotationTitle->setObjectName(QStringLiteral("label_title_rotation"));
    grid->addWidget(mRotationTitle, 3, 0, 1, 4);
    mEditRotation = new SpinBox(this);
    mEditRotation->setObjectName(QStringLiteral("edit_rotation"));
    mEditRotation->setRange(DataItemGeometry::ROTATION_RANGE.bottom(),
                            DataItemGeometry::ROTATION_RANGE.top());
    // With keyboard tracking off, typing 120 reports one value when the entry is finished, not 1,
    // 12 and 120 in turn.
    mEditRotation->setKeyboardTracking(false);
    grid->addWidget(mEditRotation, 4, 1);
    auto *rotationRow = new QHBoxLayout;
    rotationRow->setObjectName(QStringLiteral("horizontalLayout"));
    rotationRow->setSpacing(2);
    mWheel = new Wheel(this);
    mWheel->setObjectName(QStringLiteral("widget_wheel_rotation"));
    mWheel->setMinimumSize(40, 40);
    mDownRotation =
        rotationButton("bt_down_rotation", QStringLiteral(":/geometry/icon_rotate_down.png"), this);
    mUpRotation = rotationButton("bt_up_rotation", QStringLiteral(":/geometry/icon_rotate_up.png"), this);
    rotationRow->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rotationRow->addWidget(mWheel);
    rotationRow->addWidget(mDownRotation);
    rotationRow->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rotationRow->addWidget(mUpRotation);
    rotationRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(rotationRow, 4, 2, 1, 2);
    verticalLayout->addLayout(grid);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));

    mBannerBox = new BannerBox(this);
    mBannerBox->setObjectName(QStringLiteral("widget_banner_mode"));
    mFollowFooterBox = new FollowFooterPageBox(this);
    mFollowFooterBox->setObjectName(QStringLiteral("widget_follow_footer_page"));
    mFloatingBox = new FloatingModeBox(this);
    mFloatingBox->setObjectName(QStringLiteral("widget_float_mode"));
    mDevOptionsBox = new DevOptionsBox(this);
    mDevOptionsBox->setObjectName(QStringLiteral("widget_dev_options"));
    // The casts give the braced list a single element type; pointers to four different classes
    // would not be deduced as one list.
    for (QWidget *box : {static_cast<QWidget *>(mBannerBox), static_cast<QWidget *>(mFollowFooterBox),
                         static_cast<QWidget *>(mFloatingBox), static_cast<QWidget *>(mDevOptionsBox)}) {
        box->setMinimumHeight(20);
        verticalLayout->addWidget(box);
    }
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setTabOrder(mEditX, mEditY);
    setTabOrder(mEditY, mEditWidth);
    setTabOrder(mEditWidth, mEditHeight);
    setTabOrder(mEditHeight, mEditRotation);
    setTabOrder(mEditRotation, mDownRotation);
    setTabOrder(mDownRotation, mUpRotation);

    // X and Y share one slot, as width and height do, because a record carries the whole point or
    // the whole size.
    connectSpinBox(mEditX, this, &WidgetGeometry::emitChangesPosition);
    connectSpinBox(mEditY, this, &WidgetGeometry::emitChangesPosition);
    connectSpinBox(mEditWidth, this, &WidgetGeometry::emitChangesSize);
    connectSpinBox(mEditHeight, this, &WidgetGeometry::emitChangesSize);
    // The field and the wheel both report to onRotationChange, which copies the angle to the other
    // control.
    connectSpinBox(mEditRotation, this, &WidgetGeometry::onRotationChange);
    connect(mWheel, &Wheel::valueChanged, this, &WidgetGeometry::onRotationChange);
    connect(mDownRotation, &QPushButton::clicked, this, &WidgetGeometry::downRotation);
    connect(mUpRotation, &QPushButton::clicked, this, &WidgetGeometry::upRotation);
    connect(mFollowFooterBox, &GroupBoxExpandableInspector::modified, this,
            &WidgetGeometry::onTypeLockPageChange);
    connect(mDevOptionsBox, &GroupBoxExpandableInspector::modified, this,
            &WidgetGeometry::onSpecialPropsChange);
    // This box is followed through its header check box, since isChecked() is the value that
    // emitChanges reads from it.
    connect(mFloatingBox, &GroupBoxExpandableInspector::toggled, this, &WidgetGeometry::onSpecialPropsChange);
    connect(mBannerBox, &GroupBoxExpandableInspector::modified, this, &WidgetGeometry::onBannerModeChange);
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::geometryChangeFromScene, this,
            &WidgetGeometry::onGeometryChangeFromScene);
}

SpinBox *WidgetGeometry::addNumberField(const char *name, const NumberRange &range)
{
    auto *field = new SpinBox(this);
    field->setObjectName(QLatin1String(name));
    field->setRange(range.bottom(), range.top());
    field->setFixedWidth(60);
    field->setKeyboardTracking(false);
    return field;
}

void WidgetGeometry::loadSelection(const SelectionChangeObject &selection)
{
    // Stored before the kind is tested: emitChanges and rotationStep work on this item, while for
    // kinds other than KIND_ONE the fields keep their earlier values.
    mSelection = selection;
    if (selection.kind != SelectionChangeObject::KIND_ONE)
        return;
    // The setters below can trigger the edit slots, and emitChanges returns while this is set, so
    // filling the panel is not sent back as an edit. It is cleared on the last line, so a return
    // added in between would leave the panel silent.
    mLoading = true;
    GraphicsItemEditor *item = selection.item;
    // A null item stays null through the cast, so both blocks below are skipped for it.
    auto *pageItem = dynamic_cast<PageItem *>(item);
    // The tips written by explainSize speak of the previous selection.
    for (QSpinBox *field : {mEditWidth, mEditHeight})
        field->setToolTip(QString());
    if (item) {
        // The angle is cut to whole degrees (45.7 shows 45), while width and height are rounded
        // (100.6 shows 101).
        showRotation(int(item->rotation()));
        showPosition(item->pagePosition());
        showSize(QSize(qRound(item->rect().width()), qRound(item->rect().height())));
    }
    if (pageItem) {
        // An item that cannot be resized keeps its size fields visible but disabled, and its
        // banner box with them.
        const bool resizable = pageItem->supportsFeature(DataItemBase::FEATURE_RESIZE);
        mEditWidth->setEnabled(resizable);
        mEditHeight->setEnabled(resizable);
        mBannerBox->setEnabled(resizable);
        const ItemSpecialProperties special = pageItem->specialProperties();
        mBannerBox->setVisible(pageItem->supportsFeature(DataItemBase::FEATURE_BANNER_MODE));
        mBannerBox->loadBannerMode(special.bannerMode);
        setRotationControlsVisible(pageItem->supportsFeature(DataItemBase::FEATURE_ROTATE));
        mFollowFooterBox->loadLockToBottomKind(special.lockToBottomKind);
        mDevOptionsBox->loadDevOptions(special.dev.devOptions());
        for (QWidget *field : {static_cast<QWidget *>(mEditRotation), static_cast<QWidget *>(mEditY),
                               static_cast<QWidget *>(mEditX), static_cast<QWidget *>(mEditWidth),
                               static_cast<QWidget *>(mEditHeight)})
            repaintShownField(field);
        // Mode 0 means no banner. This comes after the repaints above, which leave hidden fields
        // hidden and so do not decide the visibility themselves.
        setHorizontalFieldsVisible(special.bannerMode == 0);
        mFloatingBox->setCheckedMuted(special.dev.isFloat());
        mFloatingBox->setVisible(pageItem->supportsFeature(DataItemBase::FEATURE_FLOATING_MODE));
    }
    // On a template only an item already following the footer may leave it.
    const BasePageData *page = pageItem ? pageItem->page() : nullptr;
    // Without a page item or a page the kind is 0, which hides the box.
    const int pageKind = page ? page->kind() : 0;
    // A kind other than 0 can only come from a page item, so the dereference after the second &&
    // is never reached with a null pointer.
    mFollowFooterBox->setVisible(pageKind == 1 ||
                                 (pageKind == 2 && pageItem->specialProperties().lockToBottomKind != 0));
    mLoading = false;
}

void WidgetGeometry::emitChanges(int changes)
{
    if (mLoading)
        return;
    // One record is built for each call. The flags say which of its values count, and the others
    // may stay at their defaults.
    ItemGeometryChangeObject change;
    change.changes = changes;
    if (auto *pageItem = dynamic_cast<PageItem *>(mSelection.item)) {
        const bool rotatable = pageItem->supportsFeature(DataItemBase::FEATURE_ROTATE);
        setRotationControlsVisible(rotatable);
        setHorizontalFieldsVisible(mBannerBox->bannerMode() == 0);
        // A kind that does not turn sends rotation 0 along with whatever was edited: a typed width
        // leaves flagged as both size and rotation. The field is set to 0 here because the
        // rotation is read back from it further down.
        if (!rotatable) {
            change.changes |= ItemGeometryChangeObject::CHANGE_ROTATION;
            showRotation(0);
        }
    }
    const QSize size(mEditWidth->value(), mEditHeight->value());
    if (changes & ItemGeometryChangeObject::CHANGE_POSITION) {
        const auto *pageItem = dynamic_cast<const PageItem *>(mSelection.item);
        // The qualified call below takes the base class's point as the centre, and the plain call
        // gives the corner. With a centre of (200, 100), a corner of (100.4, 50.7) and 120 typed
        // in X, the shift is (19.6, 0) and the centre sent is (219.6, 100). Without a page item
        // the centre is worked out from the corner, the size and the angle.
        change.position = pageItem ? typedCorner(pageItem) : QPointF(mEditX->value(), mEditY->value());
        // The item's own centre moved by the typed shift: its exact size may
        // differ from the rounded fields.
        change.centre =
            pageItem
                ? pageItem->GraphicsItemEditor::pagePosition() + change.position - pageItem->pagePosition()
                : InspectorSizeChange::centreFromCorner(change.position, size, mEditRotation->value());
        // The size travels with a move, but without its own flag.
        change.size = size;
    }
    if (changes & ItemGeometryChangeObject::CHANGE_SIZE) {
        change.size = size;
        // Has to be set before the emit: an answer that arrives during the emit finds it in
        // onGeometryChangeFromScene and can explain a difference.
        mTypedSize = size;
    }
    // Tests the record's flags, not the argument, because the rotation flag may have been added
    // above.
    if (change.changes & ItemGeometryChangeObject::CHANGE_ROTATION)
        change.rotation = mEditRotation->value();
    if (changes & ItemGeometryChangeObject::CHANGE_BANNER_MODE) {
        change.bannerMode = mBannerBox->bannerMode();
        // A banner does not turn: the controls come back only for a kind that does.
        const auto *pageItem = dynamic_cast<PageItem *>(mSelection.item);
        // Decides again after the general visibility set at the top of the method. A missing
        // component leaves the rotation controls hidden.
        const DataItemBase *component = pageItem ? pageItem->dataItemBase() : nullptr;
        setRotationControlsVisible(change.bannerMode == 0 && component &&
                                   component->supportsFeature(DataItemBase::FEATURE_ROTATE));
        setHorizontalFieldsVisible(change.bannerMode == 0);
    }
    if (changes & ItemGeometryChangeObject::CHANGE_LOCK_TO_BOTTOM)
        change.lockToPageBottom = mFollowFooterBox->lockToBottomKind();
    if (changes & ItemGeometryChangeObject::CHANGE_DEV_OPTIONS) {
        // Both boxes are read whichever of them changed, so the record holds the full set of
        // options. The float flag is written last and is therefore the value that stands.
        mDevOptionsBox->writeDevOptions(&change.devOptions.devOptions());
        change.devOptions.setFloat(mFloatingBox->isChecked());
    }
    emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
    // Later changes from the scene, such as a drag, must not be explained against a size typed
    // earlier.
    mTypedSize = QSize();
}

QPointF WidgetGeometry::typedCorner(const PageItem *item) const
{
    // At an exact corner of (100.4, 50.7) the fields show 100 and 50. Typing 120 in X gives (120,
    // 50.7), and leaving X at 100 keeps 100.4. The cast must stay the same as in showPosition: if
    // that rounded, Y would show 51, fail to match 50 here, and move the item to 51.
    const QPointF exact = item->pagePosition();
    return QPointF(mEditX->value() == int(exact.x()) ? exact.x() : mEditX->value(),
                   mEditY->value() == int(exact.y()) ? exact.y() : mEditY->value());
}

void WidgetGeometry::explainSize(QSpinBox *field, int typed, int taken)
{
    // Typing 800 where the scene takes 600 gives the "At most 600 px" text, and typing 5 where it
    // takes 20 gives "At least 20 px". When both are equal the reason stays empty, which also
    // clears an older tip.
    QString reason;
    if (taken < typed)
        reason = tr("At most %1 px here: the component stays inside the page.").arg(taken);
    else if (taken > typed)
        reason = tr("At least %1 px: the smallest size of this component.").arg(taken);
    field->setToolTip(reason);
    // The tip stays on the field for later hovering; it pops up at once, just below the field,
    // only if the field can be seen.
    if (!reason.isEmpty() && field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), reason, field);
}

void WidgetGeometry::emitChangesPosition()
{
    emitChanges(ItemGeometryChangeObject::CHANGE_POSITION);
}

void WidgetGeometry::emitChangesSize()
{
    emitChanges(ItemGeometryChangeObject::CHANGE_SIZE);
}

void WidgetGeometry::onBannerModeChange()
{
    emitChanges(ItemGeometryChangeObject::CHANGE_BANNER_MODE);
}

void WidgetGeometry::onTypeLockPageChange()
{
    emitChanges(ItemGeometryChangeObject::CHANGE_LOCK_TO_BOTTOM);
}

void WidgetGeometry::onSpecialPropsChange()
{
    // Reached from the developer options and from the floating check box, because both travel
    // under the same flag.
    emitChanges(ItemGeometryChangeObject::CHANGE_DEV_OPTIONS);
}

int WidgetGeometry::rotationStep() const
{
    const auto *pageItem = dynamic_cast<PageItem *>(mSelection.item);
    // A frame or a banner moves by quarter turns. Other items, and a selection without a page
    // item, move by 45.
    return pageItem && pageItem->isFrameOrBanner() ? 90 : 45;
}

// The next multiple of the step above the rotation, 360 wrapping to 0.
void WidgetGeometry::upRotation()
{
    const int step = rotationStep();
    // From 50 with a step of 45, next is 95, and taking off its remainder of 5 gives 90. From 330,
    // next is 375, which comes down to 360 and wraps to 0.
    const int next = mEditRotation->value() + step;
    turnTo((next - next % step) % 360);
}

// The multiple of the step below the rotation.
void WidgetGeometry::downRotation()
{
    const int step = rotationStep();
    const int rotation = mEditRotation->value();
    if (rotation > 0 && rotation < step) {
        turnTo(0);
        return;
    }
    const int previous = rotation - step;
    // From 0 with a step of 45, previous is -45 and adding 360 gives 315. From 45 the sum is 360,
    // which the last remainder turns into 0.
    turnTo((previous - previous % step + 360) % 360);
}

void WidgetGeometry::turnTo(int rotation)
{
    // The controls are set first because emitChanges reads the angle from the field and not from
    // an argument.
    showRotation(rotation);
    emit rotationSelectedComponentChanged(rotation);
    emitChanges(ItemGeometryChangeObject::CHANGE_ROTATION);
    repaintShownField(mEditRotation);
}

void WidgetGeometry::onRotationChange(int value)
{
    // Brings the control that was not touched to the same angle before the record is built from
    // the field.
    showRotation(value);
    emit rotationSelectedComponentChanged(value);
    emitChanges(ItemGeometryChangeObject::CHANGE_ROTATION);
}

void WidgetGeometry::onGeometryChangeFromScene(ItemGeometryChangeObject change)
{
    // Remembered before the first repaint, since repaintShownField hides the field being typed in
    // and so takes its focus.
    QWidget *focus = QApplication::focusWidget();
    mLoading = true;
    if (change.changes & ItemGeometryChangeObject::CHANGE_POSITION) {
        showPosition(change.position);
        repaintShownField(mEditX);
        repaintShownField(mEditY);
    }
    if (change.changes & ItemGeometryChangeObject::CHANGE_SIZE) {
        // A default QSize is invalid, so a change that does not answer a typed size gets no
        // explanation.
        if (mTypedSize.isValid()) {
            explainSize(mEditWidth, mTypedSize.width(), change.size.width());
            explainSize(mEditHeight, mTypedSize.height(), change.size.height());
        }
        showSize(change.size);
        repaintShownField(mEditWidth);
        repaintShownField(mEditHeight);
    }
    if (change.changes & ItemGeometryChangeObject::CHANGE_ROTATION)
        showRotation(change.rotation);
    // The focus goes back while mLoading is still set, so that a value reported during the shift
    // of focus is not sent to the scene.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    mLoading = false;
}

void WidgetGeometry::showPosition(const QPointF &corner)
{
    // Cuts the fraction rather than rounding it; typedCorner relies on this to recognise a field
    // that was not edited.
    mEditX->showValue(int(corner.x()), DataItemGeometry::X_RANGE);
    mEditY->showValue(int(corner.y()), DataItemGeometry::Y_RANGE);
}

void WidgetGeometry::showSize(const QSize &size)
{
    mEditWidth->showValue(size.width(), DataItemGeometry::WIDTH_RANGE);
    mEditHeight->showValue(size.height(), DataItemGeometry::HEIGHT_RANGE);
}

void WidgetGeometry::setRotationControlsVisible(bool visible)
{
    for (QWidget *control : {static_cast<QWidget *>(mRotationTitle), static_cast<QWidget *>(mEditRotation),
                             static_cast<QWidget *>(mDownRotation), static_cast<QWidget *>(mUpRotation),
                             static_cast<QWidget *>(mWheel)})
        control->setVisible(visible);
}

void WidgetGeometry::setHorizontalFieldsVisible(bool visible)
{
    // Only the horizontal pair is switched; Y and height stay on show under a banner.
    mEditX->setVisible(visible);
    mEditWidth->setVisible(visible);
}

void WidgetGeometry::showRotation(int rotation)
{
    // Both controls are connected to onRotationChange, which calls this method, so plain setters
    // would lead back into it.
    mEditRotation->setValueMuted(rotation);
    mWheel->setValueMuted(rotation);
}
