/*
 * Drives the project files dialog, the file getter and the file selector over a copy of a fixture
 * project on disk, and checks the resource index, the stored copies, the page files and the
 * signals. Each test builds a FilesProject, which becomes the current project that the widgets
 * work on, and creates or imports files in it. A modal dialog blocks the call that opens it, so a
 * test registers its handler with onNextModalDialog before that call, and the handler picks,
 * accepts or rejects from inside. Questions about a removal are answered by ScriptedMessageBoxes,
 * which also has to be set up beforehand.
 */
#include "../generation/ResourceComponents.h"
#include "ProjectTestHelpers.h"
#include "AppTestMain.h"
#include "Controls/Link/TypeDownloadFile/FileGetter.h"
#include "Controls/Link/TypeDownloadFile/FileSelectorWidget.h"
#include "Controls/Link/TypeDownloadFile/ResourcesFilesDialog.h"
#include "Controls/Link/TypeDownloadFile/ResourcesFilesListWidget.h"
#include "FileUtils.h"
#include "GeneralGui/MainWindow.h"
#include "LogCapture.h"
#include "NextModalDialog.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ScriptedMessageBoxes.h"
#include "Project/ImageParametersAppSettings.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A copy of the fixture project opened as the current project, as the
// project proxy opens it, with files imported as the resource import
// imports them.
class FilesProject
{
    // Removed after the project has let its folder go.
    QTemporaryDir mProject;
    // Holds the files to import, outside the project folder, so a check on a stored copy cannot be
    // met by the source file itself.
    QTemporaryDir mSources;
    // Numbers the subfolders of mSources, so two sources of the same name do not overwrite each
    // other: the first goes to 0/, the next to 1/.
    int mCount = 0;

public:
    // Leaves `project` null when the fixture is not found, its copy fails or it does not load. A
    // constructor cannot end the test through QVERIFY, so the tests check p.project before
    // anything else.
    FilesProject()
    {
        const QString fixture = QFINDTESTDATA("../data/projects/e2e_site");
        if (fixture.isEmpty() || !FileUtils::copyDir(fixture, folder()))
            return;
        project = loadProject(folder());
        if (!project)
            return;
        emit project->loaded();
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    }
    // The current project is set as a bare pointer. This body runs before the members are
    // destroyed, so the pointer is cleared while the project still exists.
    ~FilesProject() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    // Ends in a slash, which storedPath() counts on when it appends "resources/".
    QString folder() const { return mProject.path() + QLatin1Char('/'); }
    // A file of that name and content on disk, in a folder of its own.
    QString source(const QString &name, const QByteArray &content)
    {
        const QString path = mSources.filePath(QString::number(mCount++) + QLatin1Char('/') + name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, content);
        return path;
    }
    // Adds a new source file as TYPE_FILE and writes the index straight away, so the index file on
    // disk lists the entry as well. The uid comes from the status; a test whose list depends on
    // the import checks that it is not empty.
    QString import(const QString &name, const QByteArray &content)
    {
        const ResourceAddedStatus status =
            resources()->add(RefResourceFileEntry::TYPE_FILE, source(name, content), {});
        resources()->save();
        return status.uid();
    }
    ReferentielResourcesHandler *resources() const { return project->resourcesHandler(); }
    QString storedPath(const QString &uid) const { return folder() + "resources/" + uid; }
    // Reads the page's XML from disk and not from memory, so a test sees whether the page was
    // really saved. The folder depends on the kind of the page.
    QByteArray pageFile(BasePage *page) const
    {
        return fileContent(project->pageFolderPath(page->kind()) + page->uid() + ".xml");
    }

    // Members are destroyed in reverse order of declaration, so this one has to stay below the
    // temporary folders.
    std::unique_ptr<Project> project;
};

// Finds the list by its type among the dialog's children. The callers count on the dialog having
// built its list by the end of its constructor.
ResourcesFilesListWidget *listOf(ResourcesFilesDialog &dialog)
{
    return dialog.findChild<ResourcesFilesListWidget *>();
}

// Selects the row of the file; false when the list has none.
bool selectRow(ResourcesFilesDialog &dialog, const QString &uid)
{
    ResourcesFilesListWidget *list = listOf(dialog);
    for (int row = 0; row < list->rowCount(); ++row) {
        // Each row carries the uid of its file as user data on the item of column 0; the text
        // shown plays no part in the match.
        if (list->item(row, 0)->data(Qt::UserRole).toString() == uid) {
            list->selectRow(row);
            return true;
        }
    }
    return false;
}

// What the accept button of a file dialog does.
void acceptFiles(QFileDialog *dialog)
{
    // QFileDialog makes its accept() protected while QDialog declares it public. The call through
    // the base type compiles and, being virtual, still runs the override of the file dialog, so
    // the choice is handled as after a click.
    static_cast<QDialog *>(dialog)->accept();
}

// Texts of one column from top to bottom, so comparing them with an expected list checks the order
// of the rows too.
QStringList columnTexts(const ResourcesFilesListWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

} // namespace

// The project files dialog, the file selector of the property tabs and the
// file getter behind them.
class TestResourcesFilesDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the registration is in place before a test
    // puts a component on a page.
    void initTestCase() { registerResourceComponents(); }
    void aPreselectedFileIsMarkedAndReturned();
    void theListSortsByText();
    void listOrder_data();
    void listOrder();
    void cancellingARemovalChangesNothing();
    void removingAFile_data();
    void removingAFile();
    void replacingAFileUsedOnTwoPages();
    void replacingAnUnusedFileReplacesIt();
    void choosingTheSameContentAgainKeepsTheFile();
    void aSelectorWithoutSourceIgnoresAUid();
    void dialogsParent_data();
    void dialogsParent();
    void picturesFromDisk();
    void aPictureImportedAfterAPictureChoiceRemembersItsFolder();
    void aNewFileFromDiskAndItsWorkingFolder();
    void aFailedImportIsLoggedAndTheSelectorKeepsItsFile();
};

// The preselected uid is the fallback of the dialog: a selected row takes precedence over it, and
// once the selection is cleared it counts again. Accepting therefore returns `chosen` although
// `other` was selected in between.
void TestResourcesFilesDialog::aPreselectedFileIsMarkedAndReturned()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString chosen = p.import("chosen.pdf", "chosen");
    const QString other = p.import("other.pdf", "other");
    QWidget widget;
    FileGetter getter(&widget);
    QSignalSpy selected(&getter, qOverload<const QString &>(&FileGetter::uuidSelected));
    onNextModalDialog<ResourcesFilesDialog>([&](ResourcesFilesDialog *dialog) {
        ResourcesFilesListWidget *list = listOf(*dialog);
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString uid = list->item(row, 0)->data(Qt::UserRole).toString();
            auto *check = qobject_cast<QLabel *>(list->cellWidget(row, 0));
            // The mark is a label with a pixmap laid over column 0. The comparison demands it on
            // the row of the chosen file and its absence on the others.
            QCOMPARE(check && !check->pixmap().isNull(), uid == chosen);
        }
        QCOMPARE(dialog->selectedUuid(), chosen);
        QVERIFY(selectRow(*dialog, other));
        QCOMPARE(dialog->selectedUuid(), other);
        list->clearSelection();
        dialog->accept();
    });
    getter.selectFileInProject(chosen);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toString(), chosen);
}

void TestResourcesFilesDialog::theListSortsByText()
{
    FilesProject p;
    QVERIFY(p.project);
    for (const QString &name : QStringList{"B.pdf", "a.pdf", "C.pdf"})
        QVERIFY(!p.import(name, name.toUtf8()).isEmpty());
    ResourcesFilesDialog dialog(nullptr, QString());
    ResourcesFilesListWidget *list = listOf(dialog);
    list->sortItems(1);
    // Names sort without regard to case; by character code "B.pdf" and "C.pdf" would come before
    // "a.pdf". The file "price list.txt" belongs to the fixture project.
    QCOMPARE(columnTexts(list, 1), (QStringList{"a.pdf", "B.pdf", "C.pdf", "price list.txt"}));
    // The content of a.pdf is its own name, 5 bytes. Column 2 shows the size as text and keeps the
    // number as user data.
    QCOMPARE(columnTexts(list, 2).first(), FileUtils::fileSizeToString(5));
    QCOMPARE(list->item(0, 2)->data(Qt::UserRole).toLongLong(), 5);
}

void TestResourcesFilesDialog::listOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("names");
    // With -1 the test does not sort at all and sees the order in which the dialog opened.
    QTest::newRow("as opened: by name") << -1 << QStringList{"a.pdf", "B.pdf", "big.pdf", "price list.txt"};
    // Sorted as text, "14.3 kB" would come first and "300 bytes" last. By number the order is 26,
    // 300, 2900 and 14600.
    QTest::newRow("by size: the bytes, not the text")
        << 2 << QStringList{"price list.txt", "B.pdf", "a.pdf", "big.pdf"};
}

void TestResourcesFilesDialog::listOrder()
{
    QFETCH(int, column);
    QFETCH(QStringList, names);
    FilesProject p;
    QVERIFY(p.project);
    // Their sizes read "2.8 kB", "300 bytes" and "14.3 kB"; the fixture's
    // file has 26 bytes.
    QVERIFY(!p.import("a.pdf", QByteArray(2900, 'a')).isEmpty());
    // The texts come from dividing by 1024: 2900 / 1024 gives 2.8 and 14600 / 1024 gives 14.3,
    // while 300 stays below one kB.
    QVERIFY(!p.import("B.pdf", QByteArray(300, 'b')).isEmpty());
    QVERIFY(!p.import("big.pdf", QByteArray(14600, 'c')).isEmpty());
    ResourcesFilesDialog dialog(nullptr, QString());
    ResourcesFilesListWidget *list = listOf(dialog);
    if (column >= 0)
        list->sortItems(column);
    QCOMPARE(columnTexts(list, 1), names);
}

void TestResourcesFilesDialog::cancellingARemovalChangesNothing()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString uid = p.import("report.pdf", "report");
    FileComponent *component = offerFile(uid, p.project->homePage());
    // Taken after the file is offered on the page, so the last check shows that answering No left
    // the bytes of the page file as they were.
    const QByteArray page = p.pageFile(p.project->homePage());
    ResourcesFilesDialog dialog(nullptr, QString());
    QVERIFY(selectRow(dialog, uid));
    ScriptedMessageBoxes boxes;
    boxes.answers = {QMessageBox::No};
    dialog.onRemoveFile();
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains("report.pdf"), qPrintable(boxes.requests.first().text));
    // No is also the default button, so confirming the question with Enter removes nothing.
    QCOMPARE(boxes.requests.first().defaultButton, QMessageBox::No);
    QVERIFY(p.resources()->findFile(uid));
    QVERIFY(QFileInfo::exists(p.storedPath(uid)));
    QCOMPARE(component->file.uuidRes(), uid);
    QCOMPARE(p.pageFile(p.project->homePage()), page);
}

void TestResourcesFilesDialog::removingAFile_data()
{
    QTest::addColumn<bool>("used");
    QTest::newRow("used on a page: the reference is cleared and the page saved") << true;
    QTest::newRow("used nowhere: removed all the same") << false;
}

void TestResourcesFilesDialog::removingAFile()
{
    QFETCH(bool, used);
    FilesProject p;
    QVERIFY(p.project);
    const QString uid = p.import("report.pdf", "report");
    BasePage *home = p.project->homePage();
    FileComponent *component = used ? offerFile(uid, home) : nullptr;
    ResourcesFilesDialog dialog(nullptr, QString());
    // Counted beforehand, because the fixture project brings a file of its own; the check is for
    // one row fewer, not for a fixed number.
    const int rows = listOf(dialog)->rowCount();
    QVERIFY(selectRow(dialog, uid));
    ScriptedMessageBoxes boxes;
    boxes.answers = {QMessageBox::Yes};
    dialog.onRemoveFile();
    QVERIFY(!p.resources()->findFile(uid));
    QVERIFY(!QFileInfo::exists(p.storedPath(uid)));
    QCOMPARE(listOf(dialog)->rowCount(), rows - 1);
    if (used) {
        QVERIFY(component->file.isEmpty());
        // The page file loses the uid but keeps the component: removing a file empties the
        // references to it and does not delete what used it.
        QVERIFY(!p.pageFile(home).contains(uid.toUtf8()));
        QVERIFY(p.pageFile(home).contains("FileComponent"));
    }
}

// Two pages use the replaced file and a third uses another one. The replacement gets a uid of its
// own, both references move to it and their pages are saved, then the old entry and its stored
// copy are gone. The third page must keep its bytes.
void TestResourcesFilesDialog::replacingAFileUsedOnTwoPages()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString old = p.import("old.pdf", "old");
    const QString other = p.import("other.pdf", "other");
    const QList<Page *> pages = p.project->pages();
    // The pages are addressed by index 0 to 2 below, so their number is settled first.
    QCOMPARE(pages.size(), 3);
    FileComponent *first = offerFile(old, pages.at(0));
    FileComponent *second = offerFile(old, pages.at(1));
    offerFile(other, pages.at(2));
    const QByteArray untouched = p.pageFile(pages.at(2));
    const QString replacement = p.source("new.pdf", "new");

    ResourcesFilesDialog dialog(nullptr, QString());
    QVERIFY(selectRow(dialog, old));
    onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
        // The picker opens where the replaced file came from.
        QCOMPARE(files->directory().absolutePath(),
                 QFileInfo(p.resources()->findFile(old)->lastLocalFilePath()).absolutePath());
        files->selectFile(replacement);
        acceptFiles(files);
    });
    dialog.onEditFile();

    // The new uid is not known in advance; it is read from the first component, and the remaining
    // checks are made against it.
    const QString fresh = first->file.uuidRes();
    QVERIFY(fresh != old && p.resources()->findFile(fresh));
    QCOMPARE(p.resources()->findFile(fresh)->lastLocalFilePath(), replacement);
    QCOMPARE(second->file.uuidRes(), fresh);
    for (int i : {0, 1}) {
        QVERIFY(p.pageFile(pages.at(i)).contains(fresh.toUtf8()));
        QVERIFY(!p.pageFile(pages.at(i)).contains(old.toUtf8()));
    }
    QCOMPARE(p.pageFile(pages.at(2)), untouched);
    QVERIFY(!p.resources()->findFile(old));
    QVERIFY(!QFileInfo::exists(p.storedPath(old)));
    // The working folder now follows the replacement. It is kept with a trailing slash, which
    // absolutePath() does not give.
    QCOMPARE(p.project->projectData().controlWorkingFolders().filesFolder(),
             QFileInfo(replacement).absolutePath() + "/");
}

void TestResourcesFilesDialog::replacingAnUnusedFileReplacesIt()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString old = p.import("old.pdf", "old");
    const QString fresh = p.import("new.pdf", "new");
    ResourcesFilesDialog dialog(nullptr, QString());
    QVERIFY(selectRow(dialog, old));
    // Both files are already imported, so the replacement is made directly, without a file picker.
    // The old file has to go although no component refers to it.
    dialog.changeUuidFile(fresh);
    QVERIFY(!p.resources()->findFile(old));
    QVERIFY(!QFileInfo::exists(p.storedPath(old)));
    QVERIFY(p.resources()->findFile(fresh));
    // The open dialog has to follow the change: the old row can no longer be found, the new one
    // can.
    QVERIFY(!selectRow(dialog, old));
    QVERIFY(selectRow(dialog, fresh));
}

void TestResourcesFilesDialog::choosingTheSameContentAgainKeepsTheFile()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString uid = p.import("report.pdf", "report");
    FileComponent *component = offerFile(uid, p.project->homePage());
    ResourcesFilesDialog dialog(nullptr, QString());
    QVERIFY(selectRow(dialog, uid));
    // The same content imported again is the same resource.
    QCOMPARE(p.import("copy.pdf", "report"), uid);
    // Old and new uid are equal here. A replacement removes the old file, which would be the very
    // file just chosen, so the entry, the stored copy and the reference must all be left alone.
    dialog.changeUuidFile(uid);
    QVERIFY(p.resources()->findFile(uid));
    QVERIFY(QFileInfo::exists(p.storedPath(uid)));
    QCOMPARE(component->file.uuidRes(), uid);
}

// Without a source the selector has nowhere to put a uid, so it neither signals nor changes its
// label. The same call after setFileSource() writes the uid to the source, signals once and shows
// the name of the file.
void TestResourcesFilesDialog::aSelectorWithoutSourceIgnoresAUid()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString uid = p.import("report.pdf", "report");
    FileSelectorWidget selector;
    QSignalSpy modified(&selector, &FileSelectorWidget::modified);
    auto *label = selector.findChild<QLabel *>();
    selector.setUuidFile(uid);
    QCOMPARE(modified.size(), 0);
    QCOMPARE(label->text(), QStringLiteral("No selected file"));

    WebFileSource source;
    selector.setFileSource(&source);
    selector.setUuidFile(uid);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(source.uuidRes(), uid);
    QCOMPARE(label->text(), QStringLiteral("report.pdf"));
}

void TestResourcesFilesDialog::dialogsParent_data()
{
    QTest::addColumn<bool>("insideDialog");
    QTest::newRow("a widget inside a dialog: the dialog") << true;
    QTest::newRow("a widget of the main window: the main window") << false;
}

void TestResourcesFilesDialog::dialogsParent()
{
    QFETCH(bool, insideDialog);
    FilesProject p;
    QVERIFY(p.project);
    MainWindow window;
    QDialog dialog;
    // The cast gives both branches a common type; a QDialog pointer and a MainWindow pointer have
    // none that the conditional operator would find.
    QWidget *host = insideDialog ? static_cast<QWidget *>(&dialog) : &window;
    // The host deletes this widget at the end of the test. The getter is declared after both hosts
    // and is therefore destroyed before the widget it was given.
    auto *widget = new QWidget(host);
    FileGetter getter(widget);
    QWidget *parent = nullptr;
    onNextModalDialog<ResourcesFilesDialog>([&](ResourcesFilesDialog *files) {
        parent = files->parentWidget();
        // Ends the modal loop, so that selectFileInProject() returns. The parent was read before
        // this, while the dialog still existed.
        files->reject();
    });
    getter.selectFileInProject(QString());
    QCOMPARE(parent, host);
}

void TestResourcesFilesDialog::picturesFromDisk()
{
    FilesProject p;
    QVERIFY(p.project);
    // The contents are no real pictures: the test stops at the chosen paths and imports nothing.
    // The two files lie in separate folders, and the picker is expected in that of the first.
    const QString first = p.source("a.png", "a");
    const QString second = p.source("b.jpg", "b");
    const QString folder = QFileInfo(first).absolutePath();
    p.project->projectData().controlWorkingFolders().setImagesFolder(folder);
    QWidget widget;
    FileGetter getter(&widget);
    QSignalSpy chosen(&getter, &FileGetter::filesSelected);
    onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
        QCOMPARE(files->nameFilters(), QStringList{"Image files (*.svg *.jpg *.jpeg *.png *.gif)"});
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(files->directory().absolutePath(), folder);
        // Several files are passed as one text, each path in quotes with a blank between them, the
        // form in which the name field of the dialog takes a multiple choice.
        files->selectFile(QStringLiteral("\"%1\" \"%2\"").arg(first, second));
        acceptFiles(files);
    });
    getter.getImages();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toStringList(), (QStringList{first, second}));
}

// Pictures and other files have separate working folders. An import that follows getImages() must
// update the one for pictures and leave the other as it was.
void TestResourcesFilesDialog::aPictureImportedAfterAPictureChoiceRemembersItsFolder()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString picture =
        p.source("chosen.png", fileContent(QFINDTESTDATA("../data/pictures/alpha-100x80.png")));
    const QString files = p.project->projectData().controlWorkingFolders().filesFolder();
    QWidget widget;
    FileGetter getter(&widget);
    // A client importing the picture chosen, through the getter.
    connect(&getter, &FileGetter::filesSelected, &getter,
            [&getter](const QStringList &chosen) { getter.onFileSelected(chosen.first()); });
    QSignalSpy imported(&getter, qOverload<const QString &>(&FileGetter::uuidSelected));
    onNextModalDialog<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(picture);
        acceptFiles(dialog);
    });
    // The whole chain runs inside this call: the picker opens, filesSelected is emitted, the
    // connected client imports the file and uuidSelected follows.
    getter.getImages();
    QCOMPARE(imported.size(), 1);
    QVERIFY(p.resources()->findFile(imported.first().first().toString()));
    QCOMPARE(p.project->projectData().controlWorkingFolders().imagesFolder(),
             QFileInfo(picture).absolutePath() + "/");
    QCOMPARE(p.project->projectData().controlWorkingFolders().filesFolder(), files);
}

void TestResourcesFilesDialog::aNewFileFromDiskAndItsWorkingFolder()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString chosen = p.source("chosen.pdf", "chosen");
    // The second file serves only to give an existing folder other than that of chosen.pdf, so the
    // folder where the picker opens and the one remembered afterwards can be told apart.
    const QString working = QFileInfo(p.source("elsewhere.pdf", "x")).absolutePath();
    p.project->projectData().controlWorkingFolders().setFilesFolder(working);
    FileSelectorWidget selector;
    WebFileSource source;
    selector.setFileSource(&source);
    QSignalSpy modified(&selector, &FileSelectorWidget::modified);
    onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
        QCOMPARE(files->directory().absolutePath(), working);
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        files->selectFile(chosen);
        acceptFiles(files);
    });
    selector.getNewFile();
    QCOMPARE(modified.size(), 1);
    const RefResourceFileEntry *entry = p.resources()->findFile(source.uuidRes());
    QVERIFY(entry);
    QCOMPARE(entry->lastLocalFilePath(), chosen);
    QCOMPARE(entry->type(), int(RefResourceFileEntry::TYPE_FILE));
    QCOMPARE(p.project->projectData().controlWorkingFolders().filesFolder(),
             QFileInfo(chosen).absolutePath() + "/");
    QVERIFY(p.project->isModified());
}

void TestResourcesFilesDialog::aFailedImportIsLoggedAndTheSelectorKeepsItsFile()
{
    FilesProject p;
    QVERIFY(p.project);
    const QString uid = p.import("kept.pdf", "kept");
    FileSelectorWidget selector;
    WebFileSource source;
    // Set before the selector gets the source, so the selector starts out with kept.pdf and the
    // test can see whether a failed import replaces it.
    source.setUuidRes(uid);
    selector.setFileSource(&source);
    QSignalSpy modified(&selector, &FileSelectorWidget::modified);
    LogCapture log;
    // The path names no file, so the import fails. The call goes to the getter that the selector
    // holds as its child, without a picker, and so passes through the connections between the two.
    selector.findChild<FileGetter *>()->onFileSelected(p.folder() + "vanished.pdf");
    QCOMPARE(log.count(2, "Cant read res file"), 1);
    QCOMPARE(modified.size(), 0);
    QCOMPARE(source.uuidRes(), uid);
    QCOMPARE(selector.findChild<QLabel *>()->text(), QStringLiteral("kept.pdf"));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// itself.
APP_TEST_MAIN(TestResourcesFilesDialog)
#include "tst_resourcesfilesdialog.moc"
