/*
 * Lets the user choose a gallery's thumbnail side and gap for the current screen and open its
 * picture editor. Selection changes flow from the record into the two combos; a user's choice
 * flows back through onModifyThumbnails, which renews the thumbnails' update id before the record
 * is written and the change announced. The gallery is looked up anew on each action, and nothing
 * happens when the edited item is not one.
 */
#include "SheetGalleryMainWidget.h"

#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Gallery/GalleryManagerDialog.h"
#include "ComponentItems/Gallery/GalleryThumbnailWidths.h"
#include "EditorPixel/SelectionChangeObject.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SheetGalleryMainWidget::SheetGalleryMainWidget(QWidget *parent)
    : SheetWidget(parent), mThumbnailWidth(new QComboBox(this)), mSpacing(new QComboBox(this))
{
    auto *edit = new QPushButton(tr("Edit photos"), this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    row->addStretch();
    contentLayout()->addLayout(row);
    addSpacing();

    for (QComboBox *combo : {mThumbnailWidth, mSpacing}) {
        combo->setMinimumWidth(90);
        EditorUiStyle::applyControlStyle(combo);
    }
    // The number is kept as item data beside the label; loading and saving use that data, not the
    // text.
    for (int width : thumbnailWidthChoices())
        mThumbnailWidth->addItem(QStringLiteral("%1px").arg(width), width);
    for (int spacing = DataResponsiveGallery::SPACING_RANGE.bottom();
         spacing <= DataResponsiveGallery::SPACING_RANGE.top(); ++spacing)
        mSpacing->addItem(QStringLiteral("%1%").arg(spacing), spacing);
    QGridLayout *grid = addGridLayout();
    addGridRow(grid, tr("Thumbnail size"), mThumbnailWidth);
    addGridRow(grid, tr("Spacing gallery"), mSpacing);
    finishLayout();

    connect(edit, &QPushButton::clicked, this, &SheetGalleryMainWidget::onEditImages);
    // activated is sent for the user's choices only, not when the code sets the index, and also
    // when the same entry is chosen again.
    connect(mThumbnailWidth, qOverload<int>(&QComboBox::activated), this,
            &SheetGalleryMainWidget::onModifyThumbnails);
    connect(mSpacing, qOverload<int>(&QComboBox::activated), this,
            &SheetGalleryMainWidget::onModifyThumbnails);
}

DataItemGallery *SheetGalleryMainWidget::gallery() const
{
    return dynamic_cast<DataItemGallery *>(editedDataItem());
}

void SheetGalleryMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    if (selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK)
        onEditImages();
    else if (selection.kind == SelectionChangeObject::KIND_ONE)
        onLoadResponsiveDatas();
}

void SheetGalleryMainWidget::onLoadResponsiveDatas()
{
    DataItemGallery *item = gallery();
    DataResponsiveGallery *record = item ? item->responsiveGallery(screenKey()) : nullptr;
    if (!record)
        return;
    const QSignalBlocker blockWidth(mThumbnailWidth);
    const QSignalBlocker blockSpacing(mSpacing);
    // findData gives -1 for a stored side the list does not offer, such as 95, which leaves the
    // combo without a selection.
    mThumbnailWidth->setCurrentIndex(mThumbnailWidth->findData(record->thumbWidth()));
    mSpacing->setCurrentIndex(mSpacing->findData(record->spacing()));
}

// Writes both combos whichever one changed. With a stored side of 95 the width combo has no
// selection, so changing only the spacing leaves 95 in place.
void SheetGalleryMainWidget::onModifyResponsiveDatas()
{
    DataItemGallery *item = gallery();
    DataResponsiveGallery *record = item ? item->responsiveGallery(screenKey()) : nullptr;
    if (!record)
        return;
    // A combo without a selection keeps the stored value.
    if (mThumbnailWidth->currentIndex() >= 0)
        record->setThumbWidth(mThumbnailWidth->currentData().toInt());
    if (mSpacing->currentIndex() >= 0)
        record->setSpacing(mSpacing->currentData().toInt());
    onModifyElement();
}

void SheetGalleryMainWidget::onModifyThumbnails()
{
    if (DataItemGallery *item = gallery())
        item->renewCollectionUpdateId();
    onModifyResponsiveDatas();
}

void SheetGalleryMainWidget::onEditImages()
{
    DataItemGallery *item = gallery();
    if (!item)
        return;
    GalleryManagerDialog dialog(this, item);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Done after the dialog has closed, because accepting it copies the working copy over the
    // gallery and would replace ids renewed earlier. A new order affects only the thumbnails' id;
    // changed pictures renew the large ones' id too.
    if (dialog.isOrderModified() || dialog.isImageModified())
        item->renewCollectionUpdateId();
    if (dialog.isImageModified())
        item->renewBigPhotosUpdateId();
    onModifyElementWithHTML();
    // The renderer asks for pictures by uuid and path, which can stay the same when the picture
    // itself changes, so the cached ones must go.
    if (dialog.isImageModified())
        PictureEditorDialog::clearScenePictureCache(selectedPageItem());
}
