/*
 * Lists project folders by name and reports the one chosen for import. setProjects stores each
 * folder's full path in its list entry, and onImport reads it back and emits it; the import itself
 * is left to the receiver of the signal.
 */
#include "DetectOldProjectWidget.h"

#include "ListProjectPellion1Widget.h"
#include "MessageBoxKalve.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DetectOldProjectWidget::DetectOldProjectWidget(QWidget *parent, const QString &dataFolder)
    : QWidget(parent), mList(new ListProjectPellion1Widget(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("List of existing Zq4 Projects"), this);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto *folder = new QLabel(QDir::toNativeSeparators(dataFolder), this);
    // Plain text keeps a folder name that contains something like <b> from being read as markup.
    folder->setTextFormat(Qt::PlainText);
    folder->setWordWrap(true);
    QFont bold = folder->font();
    bold.setBold(true);
    folder->setFont(bold);
    layout->addWidget(folder);
    layout->addWidget(mList);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *import = new QPushButton(tr("Import selected Zq4 folder"), this);
    row->addWidget(import);
    layout->addLayout(row);
    connect(import, &QPushButton::clicked, this, &DetectOldProjectWidget::onImport);
}

void DetectOldProjectWidget::setProjects(const QFileInfoList &folders)
{
    // Cleared first, so a second call replaces the entries. Each new item adds itself to the list,
    // which then owns it.
    mList->clear();
    for (const QFileInfo &folder : folders) {
        auto *item = new QListWidgetItem(folder.fileName(), mList);
        item->setData(ListProjectPellion1Widget::PATH_ROLE, folder.absoluteFilePath());
    }
}

void DetectOldProjectWidget::onImport()
{
    const QList<QListWidgetItem *> selected = mList->selectedItems();
    if (selected.isEmpty()) {
        MessageBoxKalve::warning(this, QString(), tr("You have to select a project folder in the list!"),
                                 QMessageBox::Ok);
        return;
    }
    // Only the first selected entry is sent, even if the list allows several.
    emit folderSelectedToImport(selected.first()->data(ListProjectPellion1Widget::PATH_ROLE).toString());
}
