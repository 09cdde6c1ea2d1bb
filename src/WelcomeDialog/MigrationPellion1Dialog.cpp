/*
 * Offers three sources for a project to import: a list of folders found on disk, a zip archive and
 * a folder picked by hand. The constructor scans the data folder once and connects the sources to
 * their slots. All three end in choose, which stores the path and accepts the dialog; a cancelled
 * picker leaves it open. The caller reads selectedPath after acceptance.
 */
#include "MigrationPellion1Dialog.h"

#include "ApplicationUtils.h"
#include "DetectOldProjectWidget.h"
#include "FilePickerDialog.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A word-wrapped label, then a row with the button on the right; the button.
QPushButton *addChoice(QVBoxLayout *layout, QWidget *parent, const QString &text, const QString &button)
{
    // The label and button belong to the parent widget, and addLayout hands the row to the outer
    // layout, so nothing here needs deleting. The button is returned for the caller to connect.
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *push = new QPushButton(button, parent);
    row->addWidget(push);
    layout->addLayout(row);
    return push;
}

} // namespace

MigrationPellion1Dialog::MigrationPellion1Dialog(QWidget *parent) : DialogBase(parent)
{
    auto *layout = new QVBoxLayout(this);
    const QString dataFolder = findEarlierDataFolder();
    auto *detected = new DetectOldProjectWidget(this, dataFolder);
    // A data folder that does not exist yields an empty list, and the two manual choices remain.
    detected->setProjects(listEarlierProjects(dataFolder));
    connect(detected, &DetectOldProjectWidget::folderSelectedToImport, this,
            &MigrationPellion1Dialog::importSelectedProjectFolder);
    layout->addWidget(detected);
    layout->addWidget(separator(this));
    connect(addChoice(layout, this, tr("Import Zq4 archive project"), tr("Import Zq4 archive")),
            &QPushButton::clicked, this, &MigrationPellion1Dialog::getArchiveToImport);
    layout->addWidget(separator(this));
    connect(addChoice(layout, this, tr("Import Zq4 folder project"), tr("Import Zq4 folder")),
            &QPushButton::clicked, this, &MigrationPellion1Dialog::getFolderToImport);
    layout->addStretch();
    setMinimumSize(500, 400);
    addDialogBox_Close(layout);
}

QString MigrationPellion1Dialog::findEarlierDataFolder()
{
    // The earlier version kept a custom data folder in settings of its own,
    // which this program does not know where to find: its default folder.
    return ApplicationUtils::pathDocuments() + QStringLiteral("Trevandi_4/");
}

QFileInfoList MigrationPellion1Dialog::listEarlierProjects(const QString &dataFolder)
{
    QFileInfoList projects;
    // Compared as case-sensitive prefixes, not whole names: "$old" and "~removed_2" are left out,
    // while "Shop" and "My$hop" are kept.
    const QStringList skipped = {QStringLiteral("$"), QStringLiteral("~removed"), QStringLiteral("~internal"),
                                 QStringLiteral("#zq_datas")};
    for (const QFileInfo &folder :
         QDir(dataFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString name = folder.fileName();
        if (std::none_of(skipped.begin(), skipped.end(),
                         [&name](const QString &prefix) { return name.startsWith(prefix); }))
            projects.append(folder);
    }
    return projects;
}

void MigrationPellion1Dialog::choose(const QString &path)
{
    // Stored before accept, which ends the dialog's event loop and emits accepted, so the path is
    // ready for whoever reacts to it.
    mSelectedPath = path;
    accept();
}

void MigrationPellion1Dialog::importSelectedProjectFolder(const QString &folder)
{
    choose(folder);
}

void MigrationPellion1Dialog::getArchiveToImport()
{
    // The pattern is put in with arg, which keeps "*.zip" out of the text given to translators.
    const QString archive = FilePickerDialog::getOpenFileName(
        this, ApplicationUtils::pathDocuments(), tr("Zipped Archive Zq4 (%1)").arg(QStringLiteral("*.zip")));
    if (!archive.isEmpty())
        choose(archive);
}

void MigrationPellion1Dialog::getFolderToImport()
{
    const QString folder = FilePickerDialog::getExistingDirectory(this, ApplicationUtils::pathDocuments());
    // Picking "/docs/Shop" stores "/docs/Shop/". Cancelling gives an empty string, which must be
    // tested before the slash is added, or it would turn into the root folder.
    if (!folder.isEmpty())
        choose(folder + QLatin1Char('/'));
}
