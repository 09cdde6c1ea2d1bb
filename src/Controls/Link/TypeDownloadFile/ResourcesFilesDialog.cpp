/*
 * Lists the project's files for choosing one, and can delete or replace the selected file for the
 * whole project. Deletion and replacement share one path: the references to the old uid are
 * rewritten, the pages concerned are saved, and the old file is removed only if each save worked.
 * Editing imports a new file first, and the replacement follows when the getter sends its uid.
 * These changes take place at once, so Cancel does not undo them.
 */
#include "ResourcesFilesDialog.h"

#include "FileGetter.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "ResourcesFilesListWidget.h"
#include "ViewButtonBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The standard question whether to delete the item named %1.
const int RESOURCES_FILES_DELETE_QUESTION = 25;

} // namespace

ResourcesFilesDialog::ResourcesFilesDialog(QWidget *parent, const QString &preselectedUid)
    : Dialog(parent)
    , mProject(ProjectProxyGlobal::currentProject())
    , mPreselectedUid(preselectedUid)
    , mList(new ResourcesFilesListWidget(this, mProject, preselectedUid))
    , mGetter(new FileGetter(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mList);
    auto *buttons = new ViewButtonBox(this);
    buttons->addButton(ViewButtonBox::Remove);
    buttons->addButton(ViewButtonBox::Edit);
    buttons->connectWidgetSelection(mList);
    row->addWidget(buttons);
    layout->addLayout(row);
    addDialogBox_OkCancel(layout);
    enableAutoSaveGeometry();

    connect(mList, &ResourcesFilesListWidget::doubleClicked, this, &ResourcesFilesDialog::accept);
    connect(buttons, &ViewButtonBox::requestRemoveSelection, this, &ResourcesFilesDialog::onRemoveFile);
    connect(buttons, &ViewButtonBox::requestEditSelection, this, &ResourcesFilesDialog::onEditFile);
    connect(mGetter, qOverload<const QString &>(&FileGetter::uuidSelected), this,
            &ResourcesFilesDialog::changeUuidFile);
    refresh();
}

QString ResourcesFilesDialog::selectedUuid() const
{
    const QString uid = mList->selectedRowUuid();
    // With no row selected the answer is the file the dialog was opened with. Remove and Edit act
    // on this same answer.
    return uid.isEmpty() ? mPreselectedUid : uid;
}

void ResourcesFilesDialog::refresh()
{
    mList->refresh();
}

void ResourcesFilesDialog::onRemoveFile()
{
    const QString uid = selectedUuid();
    // The uid may be empty or no longer in the project; then there is nothing to delete.
    const RefResourceFileEntry *entry = mProject ? mProject->resourcesHandler()->findFile(uid) : nullptr;
    if (!entry)
        return;
    const QString question = LocalisationTools::trQtMessages(RESOURCES_FILES_DELETE_QUESTION)
                                 .arg(entry->publicationPath(mProject));
    if (MessageBoxKalve::question(this, QString(), question) != QMessageBox::Yes)
        return;
    // Removed even when nothing used it, but kept while a page that still
    // names it on disk could not be saved.
    if (renameReferences(uid, QString()))
        mProject->resourcesHandler()->removeFiles({uid});
    refresh();
}

void ResourcesFilesDialog::onEditFile()
{
    const QString uid = selectedUuid();
    // Only starts the import; changeUuidFile() does the replacing. A cancelled pick sends no uid,
    // so nothing changes.
    if (mProject && mProject->resourcesHandler()->findFile(uid))
        mGetter->getNewFile(uid);
}

void ResourcesFilesDialog::changeUuidFile(const QString &uid)
{
    // The new file is already imported, but this dialog has not refreshed the list yet, so the
    // selection still gives the file to replace.
    const QString old = selectedUuid();
    // The same content chosen again comes back under the same uid: nothing
    // is replaced, and above all not removed.
    if (!mProject || old == uid || !mProject->resourcesHandler()->findFile(old))
        return;
    if (renameReferences(old, uid))
        mProject->resourcesHandler()->removeFiles({old});
    // Runs even when the old file was kept, so that the list shows the imported one either way.
    refresh();
}

bool ResourcesFilesDialog::renameReferences(const QString &uid, const QString &newUid)
{
    ResourceUsageCollector collector(mProject);
    collector.setMode(ResourceUsageCollector::MODE_FILES);
    // A single pair from old uid to new; onRemoveFile() passes an empty new uid for a file that
    // goes away.
    collector.setRenaming(true, {{uid, newUid}});
    mProject->visitResourceUsages(&collector);
    bool saved = true;
    // Read after the visit, which is what finds the pages.
    const QList<BasePage *> pages = collector.touchedPages();
    for (BasePage *page : pages) {
        QString error;
        if (!page->save(&error)) {
            LOG_RECORD(LogRecord::Failure) << error;
            // The loop goes on after a failure so that the other pages are still saved: if the
            // second of three fails, the first and third are written and the result is false.
            saved = false;
        }
    }
    return saved;
}
