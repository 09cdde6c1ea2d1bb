/*
 * Keeps a column of file items in step with the list of files in the bound record. Binding a
 * record builds the items from its list and emits nothing. After that the items lead: adding or
 * removing one ends in onFilterChange(), which rewrites the record's list from them and then emits
 * modified(). A picked file arrives through the getter's uuidSelected signal. Inside an inspector,
 * an added item is also scrolled into view after a short delay.
 */
#include "WidgetSetVideoFiles.h"

#include "ComponentItems/Video/DataVideoProperties.h"
#include "ComponentItems/Video/ItemVideoFileWidget.h"
#include "Controls/FindParentInspectorEditor.h"
#include "Controls/Link/TypeDownloadFile/FileGetter.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/SheetWidget.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How long the grown tab takes to be laid out again before it scrolls.
const int VIDEO_FILES_SCROLL_DELAY_MS = 100;
// Pixels kept free around the item, horizontally and vertically, when it is scrolled into view.
const int VIDEO_FILES_SCROLL_MARGIN = 50;

} // namespace

WidgetSetVideoFiles::WidgetSetVideoFiles(QWidget *parent)
    : QWidget(parent), mItems(new QVBoxLayout), mGetter(new FileGetter(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *description = new QLabel(tr("Video files description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *addButton = new QPushButton(tr("Add video file"), this);
    row->addWidget(addButton);
    row->addStretch();
    layout->addLayout(row);
    mItems->setSpacing(0);
    layout->addLayout(mItems);
    layout->addStretch();
    // The patterns fill the "%1" of the translated text: "Video file (*.mp4 *.webm *.ogg *.ogv
    // *.3gp)".
    mGetter->setNameFilters(
        {tr("Video file (%1)")
             .arg(QStringList{QStringLiteral("*.mp4"), QStringLiteral("*.webm"), QStringLiteral("*.ogg"),
                              QStringLiteral("*.ogv"), QStringLiteral("*.3gp")}
                      .join(QLatin1Char(' ')))});
    connect(addButton, &QPushButton::clicked, this, &WidgetSetVideoFiles::onAddNewFilter);
    connect(mGetter, qOverload<const QString &>(&FileGetter::uuidSelected), this,
            &WidgetSetVideoFiles::setUuidFile);
}

QList<ItemVideoFileWidget *> WidgetSetVideoFiles::items() const
{
    QList<ItemVideoFileWidget *> list;
    // The order of the layout is the order of the files, so the record's list follows it. Entries
    // that are not file items are skipped.
    for (int i = 0; i < mItems->count(); ++i) {
        if (auto *item = qobject_cast<ItemVideoFileWidget *>(mItems->itemAt(i)->widget()))
            list << item;
    }
    return list;
}

void WidgetSetVideoFiles::setVideoProperties(DataVideoProperties *properties)
{
    mProperties = properties;
    // deleteLater() frees the old items only later, so they leave the layout now; otherwise
    // items() would still return them and the next change would write the previous record's files
    // into the new one.
    for (ItemVideoFileWidget *item : findChildren<ItemVideoFileWidget *>()) {
        mItems->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    if (!properties)
        return;
    // addFileItem() does not touch the record, so its list can be walked here and no signal is
    // sent.
    for (const WebFileSource &file : properties->files())
        addFileItem(file);
}

void WidgetSetVideoFiles::onAddNewFilter()
{
    // Returns no file here: the choice comes back through uuidSelected to setUuidFile().
    mGetter->getNewFile(QString());
}

void WidgetSetVideoFiles::setUuidFile(const QString &uuid)
{
    WebFileSource file;
    file.setUuidRes(uuid);
    // The item has to exist before onFilterChange(), which rebuilds the list from the items; in
    // the other order the new file would be left out.
    addFileItem(file);
    onFilterChange();
}

void WidgetSetVideoFiles::addFileItem(const WebFileSource &file)
{
    // The name stays empty when no project is open or the resource is not found; the item is added
    // all the same.
    QString name;
    Project *project = ProjectProxyGlobal::currentProject();
    if (const RefResourceFileEntry *entry =
            project ? project->resourcesHandler()->findFile(file.uuidRes()) : nullptr)
        name = QFileInfo(entry->lastLocalFilePath()).fileName();
    auto *item = new ItemVideoFileWidget(this, file, name);
    connect(item, &ItemVideoFileWidget::modified, this, &WidgetSetVideoFiles::onFilterChange);
    mItems->addWidget(item);
    if (!EditorUiStyle::isInsideInspector(this))
        return;
    // Binding a record also passes here. With three files, three timers are started while this
    // ends up at the third item; the first timer to fire uses it and clears it, and the other two
    // find nothing to scroll to.
    mLastAdded = item;
    InspectorEditor *inspector = findParentInspectorEditor(this);
    SheetWidget *sheet = inspector ? inspector->currentSheet() : nullptr;
    // A resize to the current size would change nothing, hence the one extra pixel of width.
    if (QWidget *holder = sheet ? sheet->parentWidget() : nullptr) {
        // The grown tab is laid out again.
        holder->resize(holder->width() + 1, holder->height());
        holder->updateGeometry();
        holder->repaint();
    }
    QTimer::singleShot(VIDEO_FILES_SCROLL_DELAY_MS, this, &WidgetSetVideoFiles::ensureVisibleFilterWidget);
}

void WidgetSetVideoFiles::onFilterChange()
{
    // Without a bound record there is nothing to write, and modified() is not emitted.
    if (!mProperties)
        return;
    mProperties->files().clear();
    // A removed item can still be in the layout while it waits for its deletion, so its flag
    // decides: items A, B (removed) and C give the files A and C.
    for (ItemVideoFileWidget *item : items()) {
        if (!item->isRemoved())
            mProperties->files().append(item->fileSource());
    }
    // Sent last, so that listeners read the finished list.
    emit modified();
}

void WidgetSetVideoFiles::ensureVisibleFilterWidget()
{
    // Looked up afresh, because the current sheet may have changed during the delay.
    InspectorEditor *inspector = findParentInspectorEditor(this);
    SheetWidget *sheet = inspector ? inspector->currentSheet() : nullptr;
    QScrollArea *area = sheet ? sheet->scrollArea() : nullptr;
    // The guarded pointer is null when the item was deleted in the meantime.
    if (area && mLastAdded)
        area->ensureWidgetVisible(mLastAdded, VIDEO_FILES_SCROLL_MARGIN, VIDEO_FILES_SCROLL_MARGIN);
    mLastAdded.clear();
}
