/*
 * Builds the picture editor, wires its views together and turns the organizer's state back into a
 * collection on OK. Entries travel to the organizer as a picture path and an XML text, and come
 * back as XML with an optional new file. Accepting checks those files, imports them through the
 * worker dialog, rebuilds the entry list and then lets the derived dialog commit. buildEditor must
 * run first, since it creates the widgets and sets the collection the other steps use.
 */
#include "PictureEditorDialog.h"

#include "ComponentItems/ImageCollection/MixPropertySlideshow.h"
#include "ComponentItems/ImageCollection/SlideshowImageCollectionSource.h"
#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"
#include "ImageLoaderDelegate.h"
#include "ImageOrganizer/ImageOrganizerWorkerDialogWorkerDialog.h"
#include "ImageOrganizer/View/DelegateSlideshowManager.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "ImageProcessor/ImageFileType.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "PropertyGalleryEntryContentWidget.h"
#include "PropertyGalleryEntryWidget.h"
#include "Registry/EditorHooks.h"
#include "SlideshowDesignPropertyWidget.h"
#include "SlideshowManagerPropertyWidget.h"

#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

PictureEditorDialog::PictureEditorDialog(QWidget *parent) : Dialog(parent) {}

void PictureEditorDialog::buildEditor(SlideshowImageCollectionSource *collection,
                                      GalleryGraphicProperties *design,
                                      SmtDeportedBlockTextStyles *blockStyles,
                                      SmtParagraphStyleWrapper *paragraphStyle)
{
    // Only the pointer is kept, and accept() writes through it, so the collection must outlive the
    // editing.
    mCollection = collection;
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mView = new ImageOrganizeView(this);
    mView->organizeViewport()->setDelegate(new DelegateSlideshowManager);
    mEntryWidget = new PropertyGalleryEntryWidget(this);
    mEntryWidget->setMaximumWidth(450);
    row->addWidget(mView, 1);
    row->addWidget(mEntryWidget);
    layout->addLayout(row);

    PropertyGalleryEntryContentWidget *content = mEntryWidget->contentWidget();
    // Rotation needs this folder: without it the content widget refuses to save a rotated picture.
    content->setWorkingFolder(mWorkingFolder.path());
    connect(content, &PropertyGalleryEntryContentWidget::imageModified, this,
            &PictureEditorDialog::onCurrentImagechange);
    // Created without a parent; setPropertyWidget below places it in the content widget's layout,
    // which gives it one.
    mPropertyWidget = new SlideshowManagerPropertyWidget(
        nullptr, new SlideshowDesignPropertyWidget(nullptr, design, blockStyles, paragraphStyle));
    content->setPropertyWidget(mPropertyWidget);
    connect(mView, &ImageOrganizeView::itemDoubleclic, mPropertyWidget,
            &SlideshowManagerPropertyWidget::onDoubleClickOnItem);
    connect(mView, &ImageOrganizeView::orderModified, this, &PictureEditorDialog::onOrderImagechange);
    connect(mView, &ImageOrganizeView::imageModified, this, &PictureEditorDialog::onCurrentImagechange);
    // The current item is sent to both the preview side and the caption panel. Caption edits go
    // the other way, through itemPropertiesChanged, back to the view.
    connect(mView, &ImageOrganizeView::currentItemDatasChange, content,
            &PropertyGalleryEntryContentWidget::onCurrentItemDatasChange);
    connect(mView, &ImageOrganizeView::currentItemDatasChange, mPropertyWidget,
            &SlideshowManagerPropertyWidget::onCurrentItemDatasChange);
    connect(mPropertyWidget, &SlideshowManagerPropertyWidget::itemPropertiesChanged, mView,
            &ImageOrganizeView::onItemPropertiesChanged);

    // Filled after the connections are made, so that whatever the view signals while it takes its
    // items reaches the panels.
    mView->setItems(buildOrganizerItems(ProjectProxyGlobal::currentProject(), *collection));
    addDialogBox_OkCancel(layout);
    // Never narrower than the picture's settings column needs: a minimum
    // set by hand keeps the layout from raising it to the columns' own.
    setMinimumSize(QSize(600, 600).expandedTo(layout->minimumSize()));
    enableAutoSaveGeometry(QString());
}

QList<ImageOrganizeEntry>
PictureEditorDialog::buildOrganizerItems(const Project *project,
                                         const SlideshowImageCollectionSource &collection)
{
    QList<ImageOrganizeEntry> items;
    // Without a project or a valid folder name no path can be built, so the organizer starts
    // empty.
    if (!project || !WebImageCollectionUsage::isSafeUid(collection.collectionUuid()))
        return items;
    for (const DataItemSlideshowEntry &entry : collection.entries()) {
        // A uid that is not a plain name would lead the path out of the
        // collection folder.
        if (!WebImageCollectionUsage::isSafeUid(entry.uuid()))
            continue;
        // The XML carries the entry, uid included, through the organizer; applyOrganizerItems
        // reads it back with fromString.
        MixPropertySlideshow mix;
        mix.entry().copy(entry);
        items.append({entry.sourcePicturePath(project, collection.collectionUuid()), mix.toString()});
    }
    return items;
}

bool PictureEditorDialog::applyOrganizerItems(const QList<ImageOrganizeResult> &items,
                                              SlideshowImageCollectionSource &collection, QString *failures)
{
    const Project *project = ProjectProxyGlobal::currentProject();
    // This is checked before anything is changed: on false the collection is as it was and
    // accept() leaves the dialog open.
    if (!project || !WebImageCollectionUsage::isSafeUid(collection.collectionUuid())) {
        *failures = tr("The pictures cannot be stored: no project or no valid "
                       "picture folder.");
        return false;
    }
    const QString folder =
        project->subFolderPath(Project::FOLDER_PHOTOS) + collection.collectionUuid() + QLatin1Char('/');
    QMap<QString, QString> toAdd;
    QList<DataItemSlideshowEntry> collected;
    QStringList unreadable;
    for (const ImageOrganizeResult &item : items) {
        MixPropertySlideshow mix;
        // An item without XML is a newly added picture and starts from a default entry.
        if (!item.xml.isEmpty())
            mix.fromString(item.xml);
        DataItemSlideshowEntry &entry = mix.entry();
        // The uid becomes a file name in the collection folder. An unsafe one is blanked so that
        // ensureUuid can supply another.
        if (!WebImageCollectionUsage::isSafeUid(entry.uuid()))
            entry.setUuid(QString());
        entry.ensureUuid();
        if (!item.newFilePath.isEmpty()) {
            // The job copies a file that needs no conversion as it stands: a
            // damaged picture must not reach the collection that way.
            if (!isReadablePicture(item.newFilePath)) {
                unreadable << item.newFilePath;
                // An existing entry keeps its stored picture.
                if (item.xml.isEmpty())
                    continue;
            } else {
                // A rotated picture keeps the uid of its entry, so the job writes to the name
                // already stored in the folder.
                toAdd.insert(entry.uuid(), item.newFilePath);
            }
        }
        collected.append(entry);
    }
    QSet<QString> added;
    // The job runs only when there is a file to import; a change of order or caption alone shows
    // no progress dialog.
    if (!toAdd.isEmpty()) {
        ImageOrganizerWorkerDialogWorkerDialog job(this);
        InfoProcessingImageOrganizerWorkerDialog infos;
        infos.folder = folder;
        infos.filesToAdd = toAdd;
        job.setInfos(infos);
        job.exec();
        // What counts is the list of pictures written, not the result of exec(): after a cancel,
        // those finished before the stop are still kept.
        const QStringList reported = job.addedUuids();
        added = QSet<QString>(reported.begin(), reported.end());
        *failures = job.errorMessage();
    }
    if (!unreadable.isEmpty()) {
        // Files refused before the job are listed ahead of those the job reports.
        const QString message = unreadablePicturesMessage(unreadable);
        *failures = failures->isEmpty() ? message : message + QLatin1Char('\n') + *failures;
    }
    // Cleared only after the job has run. The new list comes from the copies in collected, so
    // nothing is lost here.
    collection.entries().clear();
    for (const DataItemSlideshowEntry &entry : collected) {
        // Entries with nothing to import pass straight through. With A unchanged, B and C new, and
        // a cancel after B, toAdd holds B and C, added holds B, and the collection becomes A, B.
        if (toAdd.contains(entry.uuid()) && !added.contains(entry.uuid()))
            continue;
        collection.entries().append(entry);
    }
    return true;
}

void PictureEditorDialog::clearScenePictureCache(PageItem *item)
{
    // An item may have no scene, and a scene no context or loader; in each case there is nothing
    // to clear.
    Scene *scene = item ? item->editorScene() : nullptr;
    RendererContext *context = scene ? scene->rendererContext() : nullptr;
    if (context && context->imageLoader())
        context->imageLoader()->clear();
}

void PictureEditorDialog::accept()
{
    QString failures;
    // On failure the method returns before Dialog::accept(), so the dialog stays open with the
    // user's changes.
    if (!mCollection || !applyOrganizerItems(mView->items(), *mCollection, &failures)) {
        EditorHooks::warn(this, failures);
        return;
    }
    // Pictures left out do not block OK: the user is told, and the remaining ones are committed.
    if (!failures.isEmpty())
        EditorHooks::warn(this, failures);
    // The commit precedes Dialog::accept(), so the edited component is up to date by the time the
    // dialog closes.
    commitWorkingCopy();
    Dialog::accept();
}

void PictureEditorDialog::onCurrentImagechange()
{
    // Reached both from a rotation in the content widget and from the view's own imageModified.
    // The flag is never reset, so it covers the whole life of the dialog.
    mImageModified = true;
    mView->refreshThumbnails();
}

void PictureEditorDialog::onOrderImagechange()
{
    // Kept apart from the image flag, so that a caller can tell a mere reordering from changed
    // pictures.
    mOrderModified = true;
    mView->refreshThumbnails();
}
