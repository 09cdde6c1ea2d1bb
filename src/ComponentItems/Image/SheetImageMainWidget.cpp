/*
 * Builds the controls once, then points them at whichever image is selected. loadFromSelection
 * sets mImage first and binds each control to a property inside that image, so the bindings write
 * without passing through this class. The handlers then only report the change:
 * onModifyElementWithHTML for the picture, its anchoring and the effects, onModifyElement for the
 * density option and the title. The title alone is copied by hand in both directions, because it
 * depends on the current language.
 */
#include "SheetImageMainWidget.h"

#include "CheckBox.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ControlBinder.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/ImagePositionWidget.h"
#include "EditorPixel/PageItem.h"
#include "Inspector/Effects/BlurGroupBox.h"
#include "Inspector/Effects/BorderGroupBox.h"
#include "Inspector/Effects/CornerGroupBox.h"
#include "Inspector/Effects/FilterGraphicGroupBox.h"
#include "Inspector/Effects/OpacityGroupBox.h"
#include "Inspector/Effects/RollOverGroupBox.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "Inspector/InspectorEditor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

SheetImageMainWidget::SheetImageMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mPicker(new ImagePicker(this, {}))
    , mPosition(new ImagePositionWidget(this))
    , mDoubleDensity(
          new CheckBox(QCoreApplication::translate("WebImageBuildOptions", "hight Density Image"), this))
    , mTitle(new QLineEdit(this))
    , mRollOver(new RollOverGroupBox(this))
    , mBorder(new BorderGroupBox(this))
    , mBlur(new BlurGroupBox(this))
    , mCorner(new CornerGroupBox(this))
    , mOpacity(new OpacityGroupBox(this))
    , mShadow(new ShadowGroupBox(this))
    , mFilters(new FilterGraphicGroupBox(this))
{
    QVBoxLayout *layout = contentLayout();
    addSectionLabel(tr("Image"));
    mPicker->setRemoveButtonVisible(true);
    layout->addWidget(mPicker);
    connect(mPicker, &ImagePicker::modified, this, &SheetImageMainWidget::onModifyImage);

    auto *positionRow = new QHBoxLayout();
    positionRow->addStretch();
    positionRow->addWidget(mPosition);
    positionRow->addStretch();
    connect(mPosition, &ImagePositionWidget::modified, this, &SheetImageMainWidget::onModifyImage);
    addSpacing();
    layout->addLayout(positionRow);
    addSpacing();

    layout->addWidget(mDoubleDensity);
    // clicked comes after toggled, through which the binding writes the value.
    connect(mDoubleDensity, &CheckBox::clicked, this, &SheetImageMainWidget::onModifyElement);
    addSpacing();
    addSpacing();

    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    mTitle->setPlaceholderText(tr("Image title"));
    titleRow->addWidget(mTitle);
    layout->addLayout(titleRow);
    connect(mTitle, &QLineEdit::textEdited, this, &SheetImageMainWidget::onModifyMultilingualDatas);
    addSpacing();

    // The loop order is the order of the boxes on the sheet. They share one base class and its
    // modified signal, so a new effect box needs only an entry here and a binding in
    // loadFromSelection.
    for (GroupBoxExpandableInspector *box : std::initializer_list<GroupBoxExpandableInspector *>{
             mRollOver, mBorder, mBlur, mCorner, mOpacity, mShadow, mFilters}) {
        layout->addWidget(box);
        connect(box, &GroupBoxExpandableInspector::modified, this,
                &SheetImageMainWidget::onModifyElementWithHTML);
    }
    layout->addStretch();
}

void SheetImageMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // The cast gives null when the edited item is not an image; nothing is bound then, and the
    // title handlers do nothing while mImage is null.
    mImage = dynamic_cast<DataItemImage *>(editedDataItem());
    if (!mImage)
        return;
    // This method runs again on later selections; the unique connection keeps one rotation change
    // from calling the slot several times.
    if (InspectorEditor *editor = inspector()) {
        connect(editor, &InspectorEditor::rotationSelectedComponentChanged, this,
                &SheetImageMainWidget::onRotationSelectedComponentChange, Qt::UniqueConnection);
    }
    // The controls receive addresses of properties held by the image, so these bindings must be
    // renewed whenever mImage changes. Without an inspector the picker starts at rotation 0.
    mPicker->bindImage(&mImage->image());
    mPicker->setRotation(inspector() ? inspector()->currentRotation() : 0);
    mRollOver->bindProperty(&mImage->rollOver());
    mPosition->bind(&mImage->image().display());
    onLoadMultilingualDatas();
    mOpacity->bindProperty(&mImage->opacity());
    mBlur->bindProperty(&mImage->blur());
    mShadow->bindProperty(&mImage->shadow());
    mBorder->bindProperty(&mImage->border());
    mCorner->bindProperty(&mImage->corner());
    mFilters->bindProperty(&mImage->filters());
    ControlBinder::bind(mDoubleDensity, mImage->doubleDensityPointer());
}

void SheetImageMainWidget::onLoadMultilingualDatas()
{
    if (!mImage)
        return;
    // Filling the field is not an edit: its signals are held back while the stored title is shown,
    // until the blocker goes out of scope.
    const QSignalBlocker blocker(mTitle);
    mTitle->setText(mImage->title().toPlainText(langKey().code()));
}

void SheetImageMainWidget::onModifyMultilingualDatas()
{
    if (!mImage)
        return;
    // Trims the ends and reduces inner runs of white space to one space: "  My   cat " is stored
    // as "My cat". The field itself keeps what was typed, so the cursor does not jump.
    mImage->title().setPlainText(langKey().code(), mTitle->text().simplified());
    onModifyElement();
}

void SheetImageMainWidget::onModifyImage()
{
    // The editor's view shows the new picture at once.
    onModifyElementWithHTML();
    // Comes after the change has been reported, so the wrapping is worked out from the new
    // picture. With no selected page item there is no wrapping to update.
    if (PageItem *item = selectedPageItem())
        TextWrappingSceneManager::instance()->onItemChanged(item, true);
}

void SheetImageMainWidget::onRotationSelectedComponentChange(int rotation)
{
    mPicker->setRotation(rotation);
}
