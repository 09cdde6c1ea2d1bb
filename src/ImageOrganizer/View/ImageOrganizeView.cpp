/*
 * Wraps the grid viewport for client code: entries become items, and the viewport's signals are
 * passed on under the view's own name. Edited entries come back through onItemPropertiesChanged,
 * which finds the item by its uid and refreshes its label. The current item signal is emitted on
 * this object by the viewport itself. Each show or resize fits the grid to a whole number of
 * columns.
 */
#include "ImageOrganizeView.h"

#include "Controls/Link/TypeDownloadFile/FileGetter.h"
#include "DelegateImageOrganize.h"
#include "DrawUtils.h"
#include "ImageOrganizeItem.h"
#include "ImageOrganizeViewport.h"

#include <QScrollBar>
#include <QShortcut>

ImageOrganizeView::ImageOrganizeView(QWidget *parent)
    : QScrollArea(parent)
    , mViewport(new ImageOrganizeViewport(this))
    , mDeleteShortcut(new QShortcut(QKeySequence::Delete, this))
    , mFileGetter(new FileGetter(this))
{
    // A queued connection can only carry a type that is registered with the meta-object system.
    qRegisterMetaType<ImageOrganizeCurrentItemChangeObj>("ImageOrganizeCurrentItemChangeObj");
    setMinimumWidth(300);
    setWidgetResizable(true);
    setWidget(mViewport);
    setAlignment(Qt::AlignHCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawUtils::setWidgetColorBackground(this, Qt::white);
    // Delete acts only while the view itself has the focus, so the key keeps its usual meaning in
    // a text field elsewhere in the window.
    mDeleteShortcut->setContext(Qt::WidgetShortcut);

    connect(mViewport, &ImageOrganizeViewport::modified, this, &ImageOrganizeView::modified);
    connect(mViewport, &ImageOrganizeViewport::orderModified, this, &ImageOrganizeView::orderModified);
    connect(mViewport, &ImageOrganizeViewport::imageModified, this, &ImageOrganizeView::imageModified);
    connect(mViewport, &ImageOrganizeViewport::selectionChanged, this, &ImageOrganizeView::selectionChanged);
    connect(mViewport, &ImageOrganizeViewport::requestAddImageFromDisk, this,
            &ImageOrganizeView::onAddImagesFromDisk);
    connect(mDeleteShortcut, &QShortcut::activated, mViewport, &ImageOrganizeViewport::removeSelectedItems);
    connect(mFileGetter, &FileGetter::filesSelected, this, &ImageOrganizeView::onNewFilesSelected);
}

// Appends to the items already there. A delegate has to be set on the viewport beforehand, since
// labels are read once here and not when the delegate changes.
void ImageOrganizeView::setItems(const QList<ImageOrganizeEntry> &entries)
{
    ImageOrganizeItem *first = nullptr;
    for (const ImageOrganizeEntry &entry : entries) {
        auto *item = new ImageOrganizeItem;
        item->setXml(entry.xml);
        item->setStoredImagePath(entry.imagePath);
        mViewport->insertItem(item, -1);
        if (DelegateImageOrganize *delegate = mViewport->delegate())
            delegate->loadItemProperties(item->xml(), &item->properties());
        if (!first)
            first = item;
    }
    mViewport->relayout();
    // Comes last because the resulting signal carries the item's uid and entry, which are set by
    // then. Without entries the current item becomes null.
    mViewport->setCurrentItem(first);
}

QList<ImageOrganizeResult> ImageOrganizeView::items() const
{
    QList<ImageOrganizeResult> results;
    for (const ImageOrganizeItem *item : mViewport->items())
        results.append({item->xml(), item->newFilePath()});
    return results;
}

void ImageOrganizeView::refreshThumbnails()
{
    mViewport->clearThumbnails();
}

void ImageOrganizeView::onNewFilesSelected(QStringList list)
{
    mViewport->addImageFiles(list);
}

void ImageOrganizeView::onAddImagesFromDisk()
{
    // The chosen files come back through filesSelected, which leads to onNewFilesSelected.
    mFileGetter->getImages();
    emit imageModified();
}

void ImageOrganizeView::onItemPropertiesChanged(QString uuid, QString xml_datas)
{
    ImageOrganizeItem *item = mViewport->findItemByUuid(uuid);
    if (!item)
        return;
    item->setXml(xml_datas);
    // A delegate may insert nothing, for example once a caption is emptied, and the old label
    // would then remain.
    item->properties().clear();
    if (DelegateImageOrganize *delegate = mViewport->delegate())
        delegate->loadItemProperties(item->xml(), &item->properties());
    item->update();
}

void ImageOrganizeView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    fitColumns();
}

void ImageOrganizeView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitColumns();
}

// Rounds the grid's width down to whole cells, with one column as the minimum. With cells 200
// pixels wide, a view of 650 gives 650 / 200 = 3 columns and a grid of 600, which the alignment
// centres. The positions depend on the column count, so a relayout follows.
void ImageOrganizeView::fitColumns()
{
    const int cw = mViewport->cellSize().width();
    mViewport->setFixedWidth(qMax(1, width() / cw) * cw);
    mViewport->relayout();
}
