/*
 * Fills a three-column table with the project's files and tells which one is selected. refresh()
 * empties the table, then walks the uids given by the project's resources handler and has
 * fillRow() turn each into cells. The uid travels under Qt::UserRole in the first column's cell,
 * so it follows its row through sorting, and selectedRowUuid() reads it back from there.
 */
#include "ResourcesFilesListWidget.h"

#include "FileUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourcesFilesListWidgetItem.h"
#include "WidgetsResources.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>

namespace {

enum ResourcesFilesColumn { COLUMN_UID = 0, COLUMN_NAME = 1, COLUMN_SIZE = 2, COLUMN_COUNT = 3 };

const int RESOURCES_FILES_CHECK_SIDE = 16;

// The data goes under Qt::UserRole, where the item's comparison looks for a byte count; the uid
// column keeps its uid there and the name column an empty variant. The flags leave out
// Qt::ItemIsEditable, so the edit key opens no editor on a cell.
ResourcesFilesListWidgetItem *resourcesFilesItem(const QString &text, const QVariant &data)
{
    auto *item = new ResourcesFilesListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ResourcesFilesListWidget::ResourcesFilesListWidget(QWidget *parent, Project *project,
                                                   const QString &preselectedUid)
    : QTableWidget(parent), mProject(project), mPreselectedUid(preselectedUid)
{
    connect(this, &QTableWidget::itemDoubleClicked, this, [this] { emit doubleClicked(); });
}

void ResourcesFilesListWidget::refresh()
{
    resetTable();
    // Without a project the table still gets its headers, but no rows.
    if (!mProject)
        return;
    const QStringList uids = mProject->resourcesHandler()->fileUids();
    // Rows keep their place while they are filled.
    setSortingEnabled(false);
    for (const QString &uid : uids) {
        const int row = rowCount();
        insertRow(row);
        fillRow(row, uid);
    }
    setSortingEnabled(true);
    // By name: the first column holds no text to order the rows by.
    sortItems(COLUMN_NAME);
}

QString ResourcesFilesListWidget::selectedRowUuid() const
{
    // A cell can stay current after the selection is cleared, so the selection is tested before
    // the current row is used.
    if (selectedItems().isEmpty())
        return QString();
    const QTableWidgetItem *cell = item(currentRow(), COLUMN_UID);
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

void ResourcesFilesListWidget::resetTable()
{
    clear();
    // clear() drops the cells and headers but keeps the table's dimensions, so the old rows have
    // to be removed separately.
    setRowCount(0);
    setColumnCount(COLUMN_COUNT);
    setHorizontalHeaderLabels({QString(), tr("Filename"), tr("File size")});
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setCascadingSectionResizes(true);
    setAlternatingRowColors(true);
    horizontalHeader()->setSortIndicator(COLUMN_NAME, Qt::AscendingOrder);
    setSortingEnabled(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
}

void ResourcesFilesListWidget::fillRow(int row, const QString &uid)
{
    const RefResourceFileEntry *entry = mProject->resourcesHandler()->findFile(uid);
    if (!entry)
        return;
    setItem(row, COLUMN_UID, resourcesFilesItem(QString(), uid));
    if (uid == mPreselectedUid) {
        auto *check = new QLabel;
        check->setPixmap(checkIconPixmap(RESOURCES_FILES_CHECK_SIDE));
        check->setAlignment(Qt::AlignCenter);
        setCellWidget(row, COLUMN_UID, check);
    }
    setItem(row, COLUMN_NAME, resourcesFilesItem(entry->publicationPath(mProject), QVariant()));
    // QFileInfo gives 0 for a file missing from the disk, which is then listed with a size of
    // zero. The qint64 type matters: it makes a LongLong variant, the one type the items compare
    // as a number.
    const qint64 size = QFileInfo(entry->localFilePath(mProject)).size();
    setItem(row, COLUMN_SIZE, resourcesFilesItem(FileUtils::fileSizeToString(size), size));
}
