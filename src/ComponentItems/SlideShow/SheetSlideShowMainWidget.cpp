/*
 * Connects the controls of the slideshow's main tab to the selected component. Loading a selection
 * binds the controls directly to the component's stored values, so they edit it without an apply
 * step, and the signals connected in the constructor then report the change. Changes that affect
 * the renditions also renew the source's update key before the HTML is refreshed.
 */
#include "SheetSlideShowMainWidget.h"

#include "CheckBox.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/SlideShow/SlideshowManagerDialog.h"
#include "ControlBinder.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/ImageDisplayModeWidget.h"
#include "EditorPixel/SelectionChangeObject.h"
#include "ImageOrganizer/Panels/PictureEditorDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SheetSlideShowMainWidget::SheetSlideShowMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mDisplayMode(new ImageDisplayModeWidget(this, {0, 1}))
    , mBackground(new ColorPicker(this, ColorPickerOptions(0)))
    , mAutoplay(new CheckBox(QString(), this))
    , mNavbar(new CheckBox(QString(), this))
    , mDelay(new QComboBox(this))
{
    auto *edit = new QPushButton(tr("Edit photos"), this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    row->addStretch();
    contentLayout()->addLayout(row);
    addSpacing();

    addSectionLabel(tr("Display type"));
    auto *modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->addWidget(mDisplayMode);
    modeRow->addStretch();
    contentLayout()->addLayout(modeRow);
    addSpacing();

    // Fills the list with 15 entries, from "1s" to "15s". The item data holds milliseconds, the
    // unit in which the component stores the delay.
    for (int delay = DataItemSlideShow::SLIDE_DELAY_RANGE.bottom();
         delay <= DataItemSlideShow::SLIDE_DELAY_RANGE.top(); delay += 1000)
        mDelay->addItem(QStringLiteral("%1s").arg(delay / 1000), delay);
    QGridLayout *grid = addGridLayout();
    addGridRow(grid, tr("Background color"), mBackground);
    addGridRow(grid, tr("Slide auto play"), mAutoplay);
    addGridRow(grid, tr("Show navbar"), mNavbar);
    addGridRow(grid, tr("Slide delay"), mDelay);
    finishLayout();

    connect(edit, &QPushButton::clicked, this, &SheetSlideShowMainWidget::onEditImages);
    // The display mode decides how renditions are scaled and cropped, so it takes the slot that
    // renews the update key; the other controls leave the pictures alone.
    connect(mDisplayMode, &ImageDisplayModeWidget::modified, this,
            &SheetSlideShowMainWidget::onModifyGalleryDatas);
    connect(mBackground, &ColorPicker::modified, this, &SheetSlideShowMainWidget::onModifyElement);
    // clicked comes after toggled, through which the binding writes the value:
    // the change is recorded once the component holds it.
    connect(mAutoplay, &CheckBox::clicked, this, &SheetSlideShowMainWidget::onModifyElement);
    connect(mNavbar, &CheckBox::clicked, this, &SheetSlideShowMainWidget::onModifyElement);
    // Qt emits activated only when the user picks an entry, so setting the combo from code while
    // loading does not count as a modification.
    connect(mDelay, qOverload<int>(&QComboBox::activated), this, &SheetSlideShowMainWidget::onModifyElement);
}

// Null when the edited item is missing or of another type; the callers check for that.
DataItemSlideShow *SheetSlideShowMainWidget::slideshow() const
{
    return dynamic_cast<DataItemSlideShow *>(editedDataItem());
}

void SheetSlideShowMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // A double click goes straight to the picture editor and binds nothing.
    if (selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK) {
        onEditImages();
        return;
    }
    if (selection.kind != SelectionChangeObject::KIND_ONE)
        return;
    DataItemSlideShow *item = slideshow();
    if (!item)
        return;
    // The controls receive pointers into the component itself, so they must be bound again
    // whenever another slideshow is selected.
    mDisplayMode->bindType(item->displayPointer());
    mBackground->bindWColor(&item->backgroundColor());
    ControlBinder::bind(mAutoplay, item->autoplayPointer());
    ControlBinder::bind(mNavbar, item->navbarPointer());
    ControlBinder::bind(mDelay, item->slideDelayPointer());
}

void SheetSlideShowMainWidget::onModifyGalleryDatas()
{
    // The key is renewed before the HTML is rebuilt, because the editor's picture URL contains it.
    if (DataItemSlideShow *item = slideshow())
        item->source().setNewUpdateUuid();
    onModifyElementWithHTML();
}

void SheetSlideShowMainWidget::onEditImages()
{
    DataItemSlideShow *item = slideshow();
    if (!item)
        return;
    SlideshowManagerDialog dialog(this, item);
    // The dialog works on its own copy, so leaving here after a cancel keeps the slideshow, its
    // key and its HTML unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.isImageModified())
        item->source().setNewUpdateUuid();
    item->source().setNewUpdateUuid();
    onModifyElementWithHTML();
    // Changed picture files make the cached scene pictures outdated; edits to captions or order do
    // not need this.
    if (dialog.isImageModified())
        PictureEditorDialog::clearScenePictureCache(selectedPageItem());
}
