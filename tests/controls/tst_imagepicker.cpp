/*
 * Drives the picture chooser and the icon button through their own buttons and checks what ends up
 * in the bound object, the project's resources and its working folders. A modal dialog blocks the
 * click that opens it, so tests register a handler with onNextModalDialog() first; it inspects the
 * dialog and closes it, and the checks follow once the click returns. PicturesProject supplies the
 * current project, which the picker reaches without being handed it, and must therefore outlive
 * the pickers. The icon button's test needs no project.
 */
#include "Button.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "Controls/Image/Core/ImageButtonControl.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/Image/Core/SvgImageRefButton.h"
#include "Controls/ImageDisplayModeWidget.h"
#include "Controls/ImageLoader.h"
#include "Controls/ImagePositionWidget.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FontAwesome/FontAwesomePanelStylesResultWidget.h"
#include "FontAwesome/FontAwesomeSelectDialog.h"
#include "NextModalDialog.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "Properties/SvgImageRef.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ScriptedMessageBoxes.h"

#include <QFileDialog>

namespace {

// A copy of the fixture project opened as the current project, with picture
// files on disk to pick, each in a folder of its own unless told otherwise.
class PicturesProject
{
    // Both folders are declared before the project, so they are deleted after it and its files
    // stay in place while it is being destroyed.
    QTemporaryDir mProject;
    QTemporaryDir mSources;
    // Names the next new source folder: "0", then "1" and so on.
    int mCount = 0;

public:
    PicturesProject()
    {
        const QString fixture = QFINDTESTDATA("../data/projects/e2e_site");
        // A constructor cannot return a failure. The project pointer simply stays null, which is
        // why tests using this class check it first.
        if (fixture.isEmpty() || !FileUtils::copyDir(fixture, mProject.path()))
            return;
        project = loadProject(mProject.path() + QLatin1Char('/'));
        if (!project)
            return;
        emit project->loaded();
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the project
    // still exists and does not dangle between tests.
    ~PicturesProject() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    // A file of that name and content in the folder (a new one when empty).
    QString source(const QString &name, const QByteArray &content, const QString &folder = QString())
    {
        // Two calls without a folder give two different folders, which the tests on remembered
        // folders rely on. A given folder is used as it is and leaves the counter alone.
        const QString dir = folder.isEmpty() ? mSources.filePath(QString::number(mCount++)) : folder;
        // Does no harm when the folder already exists.
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name);
        writeFile(path, content);
        return path;
    }
    static QByteArray png() { return fileContent(QFINDTESTDATA("../data/pictures/alpha-100x80.png")); }
    // Imports the file as the resource import does; its uid.
    QString import(const QString &path)
    {
        // The uid is what a WebImageSource stores to refer to the picture. Tests expect the
        // project to count as unmodified after the import, so that a later change can be put down
        // to the picker.
        const QString uid = resources()->add(1, path, {}).uid();
        resources()->save();
        return uid;
    }
    // Needs a loaded project, as does folders().
    ReferentielResourcesHandler *resources() const { return project->resourcesHandler(); }
    ProjectControlWorkingFolders &folders() { return project->projectData().controlWorkingFolders(); }

    std::unique_ptr<Project> project;
};

// What the accept button of a file dialog does.
void acceptFiles(QFileDialog *dialog, const QString &file)
{
    dialog->selectFile(file);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog *>(dialog)->accept();
}

// The picture button's signals, in the order emitted.
QStringList *recordSignals(ImageButtonControl *button)
{
    // The log belongs to the button: it is deleted when the button is destroyed, so the returned
    // pointer must not be used after that.
    auto *log = new QStringList;
    QObject::connect(button, &ImageButtonControl::fileSelected, button,
                     [log](const QString &path) { log->append(QStringLiteral("fileSelected ") + path); });
    QObject::connect(button, &ImageButtonControl::modified, button,
                     [log] { log->append(QStringLiteral("modified")); });
    QObject::connect(button, &QObject::destroyed, [log] { delete log; });
    return log;
}

} // namespace

// The picture chooser of the inspector and its picture button: picking,
// importing, removing and saving a picture, and the icon button.
class TestImagePicker : public QObject
{
    Q_OBJECT

private slots:
    void pickingAPictureImportsAndBindsIt();
    void pickingRemembersTheFolder_data();
    void pickingRemembersTheFolder();
    void aFailedImportWarnsAndKeepsThePicture_data();
    void aFailedImportWarnsAndKeepsThePicture();
    void removingThePicture();
    void savingACopy();
    void savingACopyOfAPurgedPictureDoesNothing();
    void aNewPickersButtonsAndChoosers();
    void iconButton_data();
    void iconButton();
};

void TestImagePicker::pickingAPictureImportsAndBindsIt()
{
    PicturesProject p;
    QVERIFY(p.project);
    const QString picked = p.source(QStringLiteral("picked.png"), PicturesProject::png());
    WebImageSource source;
    ImagePicker picker(nullptr, {});
    picker.bindImage(&source);
    // Face 0 is the one shown without a picture and face 1 the one with a picture.
    QCOMPARE(picker.currentFace(), 0);
    QStringList *log = recordSignals(picker.pictureButton());
    QStringList filters;
    // Capturing locals by reference works because the handler runs inside the click below, while
    // they are still alive.
    onNextModalDialog<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        acceptFiles(dialog, picked);
    });
    picker.addButton()->click();
    QCOMPARE(filters, QStringList{QStringLiteral("Web image (*.svg *.jpg *.jpeg *.png *.gif)")});
    // The source must hold a uid known to the resources, not the path of the picked file.
    QVERIFY(!source.uuidRes().isEmpty());
    QVERIFY(p.resources()->findFile(source.uuidRes()));
    QCOMPARE(picker.imageSrc(), source.uuidRes());
    // One signal of each kind, the path first. A repeated or reversed signal would fail the
    // comparison of the whole list.
    QCOMPARE(*log, (QStringList{QStringLiteral("fileSelected ") + picked, QStringLiteral("modified")}));
    QCOMPARE(picker.currentFace(), 1);
    // The button's picture is read on a thread. Waiting for the worker is not enough, since the
    // result is still delivered by the event loop, hence the retrying comparison.
    picker.pictureButton()->findChild<ImageLoader *>()->wait();
    QTRY_COMPARE_WITH_TIMEOUT(picker.pictureButton()->picture().size(), QSize(100, 80), TEST_WAIT_MS);
}

void TestImagePicker::pickingRemembersTheFolder_data()
{
    // Both rows start with a picture imported from one folder and a working folder set to another.
    // They differ only in where the next picture is picked.
    QTest::addColumn<bool>("sameFolder");
    QTest::newRow("from the current picture's folder: folder and project unchanged") << true;
    QTest::newRow("from another folder: stored, project modified") << false;
}

void TestImagePicker::pickingRemembersTheFolder()
{
    QFETCH(bool, sameFolder);
    PicturesProject p;
    QVERIFY(p.project);
    const QString current = p.source(QStringLiteral("current.png"), PicturesProject::png());
    const QString currentFolder = QFileInfo(current).absolutePath();
    WebImageSource source;
    // Importing makes the resource remember the local file it came from, which the dialog later
    // uses as its starting point.
    source.setUuidRes(p.import(current));
    // The file written here only serves to create a third folder, different from that of the
    // current picture. The trailing slash matches the form in which the folder is stored.
    const QString working = QFileInfo(p.source(QStringLiteral("other.png"), "x")).absolutePath() + "/";
    p.folders().setImagesFolder(working);
    // Setting the folder directly does not mark the project as modified, so the flag checked at
    // the end comes from the pick alone.
    QVERIFY(!p.project->isModified());
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    // For the same folder the file lands beside the current picture; otherwise the empty argument
    // makes source() create a new folder.
    const QString picked = p.source(QStringLiteral("next.jpg"), jpeg, sameFolder ? currentFolder : QString());

    ImagePicker picker(nullptr, {0, 1, 2, 3});
    picker.bindImage(&source);
    QCOMPARE(picker.currentFace(), 1);
    QString startFolder;
    QStringList preselected;
    onNextModalDialog<QFileDialog>([&](QFileDialog *dialog) {
        startFolder = dialog->directory().absolutePath();
        preselected = dialog->selectedFiles();
        acceptFiles(dialog, picked);
    });
    // With a picture bound, the picture button itself opens the file dialog.
    picker.pictureButton()->click();
    // The folder of the current picture wins over the stored working folder. The two differ here,
    // so the check can tell them apart.
    QCOMPARE(startFolder, currentFolder);
    QCOMPARE(preselected, QStringList{current});
    QVERIFY(p.resources()->findFile(source.uuidRes()));
    QCOMPARE(p.resources()->findFile(source.uuidRes())->lastLocalFilePath(), picked);
    // In the first row the stored folder stays the unrelated working folder: picking beside the
    // current picture is not taken as a change of folder. In the second row the new folder is
    // stored and the project becomes modified.
    QCOMPARE(p.folders().imagesFolder(), sameFolder ? working : QFileInfo(picked).absolutePath() + "/");
    QCOMPARE(p.project->isModified(), !sameFolder);
}

void TestImagePicker::aFailedImportWarnsAndKeepsThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("messageStart");
    // The two files are refused with different warnings, so each row gives the start of its own
    // message. In both cases the text must end with the path of the file.
    QTest::newRow("a file that is no picture")
        << "notes.png" << QByteArray("only words, no picture") << "Image is invalid !";
    QTest::newRow("a JPEG with a sound header and a damaged body")
        << "damaged.jpg" << fileContent(QFINDTESTDATA("../data/pictures/damaged-body.jpg"))
        << "These files could not be read as pictures and were left out:\n";
}

void TestImagePicker::aFailedImportWarnsAndKeepsThePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, messageStart);
    PicturesProject p;
    QVERIFY(p.project);
    const QString uid = p.import(p.source(QStringLiteral("current.png"), PicturesProject::png()));
    const QString text = p.source(name, content);
    WebImageSource source;
    source.setUuidRes(uid);
    ImagePicker picker(nullptr, {});
    picker.bindImage(&source);
    QStringList *log = recordSignals(picker.pictureButton());
    // Must exist before the click, so that the warning is recorded here and no real message box
    // waits for an answer.
    ScriptedMessageBoxes boxes;
    onNextModalDialog<QFileDialog>([&](QFileDialog *dialog) { acceptFiles(dialog, text); });
    picker.addButton()->click();
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QVERIFY(boxes.requests.first().title.isEmpty());
    QVERIFY2(boxes.requests.first().text.startsWith(messageStart), qPrintable(boxes.requests.first().text));
    // The message shows the path with the platform's separators, while source() returns it with
    // forward slashes.
    QVERIFY2(boxes.requests.first().text.endsWith(QDir::toNativeSeparators(text)),
             qPrintable(boxes.requests.first().text));
    // The former uid stays and no signal was sent, so whoever listens to the button learns of no
    // change.
    QCOMPARE(source.uuidRes(), uid);
    QVERIFY(log->isEmpty());
    // Makes the picker work out its face again from the bound source, which shows that the kept
    // picture is still usable and not merely still displayed.
    picker.updateStatePicker();
    QCOMPARE(picker.currentFace(), 1);
}

void TestImagePicker::removingThePicture()
{
    PicturesProject p;
    QVERIFY(p.project);
    WebImageSource source;
    source.setUuidRes(p.import(p.source(QStringLiteral("current.png"), PicturesProject::png())));
    ImagePicker picker(nullptr, {});
    // The remove button starts hidden, so a caller has to ask for it.
    picker.setRemoveButtonVisible(true);
    picker.bindImage(&source);
    QCOMPARE(picker.currentFace(), 1);
    QStringList *log = recordSignals(picker.pictureButton());
    picker.removeButton()->click();
    // Removal is reported like a pick with an empty path, which leaves the trailing space in the
    // first entry.
    QCOMPARE(*log, (QStringList{QStringLiteral("fileSelected "), QStringLiteral("modified")}));
    QVERIFY(source.uuidRes().isEmpty());
    QVERIFY(picker.imageSrc().isEmpty());
    QCOMPARE(picker.currentFace(), 0);
}

void TestImagePicker::savingACopy()
{
    PicturesProject p;
    QVERIFY(p.project);
    const QString imported = p.source(QStringLiteral("logo.png"), PicturesProject::png());
    WebImageSource source;
    source.setUuidRes(p.import(imported));
    // The project's own file, which the saved copy is compared with byte for byte.
    const QString stored = p.resources()->resourceRef(source.uuidRes()).localFilePath();
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("saved.png"));
    ImagePicker picker(nullptr, {});
    picker.bindImage(&source);
    QStringList filters;
    QString suggested;
    onNextModalDialog<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        // value(0) gives an empty string when nothing is preselected, so the check below fails
        // instead of reading past the end.
        suggested = dialog->selectedFiles().value(0);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        acceptFiles(dialog, copy);
    });
    picker.saveButton()->click();
    // The filter offers only the picture's own format, and the suggested name is that of the file
    // once imported, not the name used inside the project.
    QCOMPARE(filters, QStringList{QStringLiteral("Images (*.png)")});
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("logo.png"));
    QCOMPARE(fileContent(copy), fileContent(stored));
    // Saving remembers the target folder for pictures as well, and this counts as a change of the
    // project.
    QCOMPARE(p.folders().retrieveImagesFolder(), target.path() + "/");
    QVERIFY(p.project->isModified());
}

void TestImagePicker::savingACopyOfAPurgedPictureDoesNothing()
{
    PicturesProject p;
    QVERIFY(p.project);
    WebImageSource source;
    source.setUuidRes(p.import(p.source(QStringLiteral("logo.png"), PicturesProject::png())));
    ImagePicker picker(nullptr, {});
    picker.bindImage(&source);
    QCOMPARE(picker.currentFace(), 1);
    // Deletes the resource behind the picker's back. The source still holds the uid, so the save
    // button has to cope with a uid that leads to no file.
    p.resources()->removeFiles({source.uuidRes()});
    // Taken after the removal and compared after the click, to show that a save without a file
    // does not touch the remembered folder.
    const QString folder = p.folders().retrieveImagesFolder();
    // No dialog opens: one would wait for an answer.
    picker.saveButton()->click();
    QCOMPARE(p.folders().retrieveImagesFolder(), folder);
    QVERIFY(!p.project->isModified());
    // The picker does not have to notice the removal by itself. On this call it finds no file for
    // the uid and goes back to face 0.
    picker.updateStatePicker();
    QCOMPARE(picker.currentFace(), 0);
}

void TestImagePicker::aNewPickersButtonsAndChoosers()
{
    ImagePicker plain(nullptr, {});
    // The picker is never shown, so isVisible() would be false for each button. isHidden() tells
    // whether a button was hidden explicitly.
    QVERIFY(!plain.saveButton()->isHidden());
    QVERIFY(plain.removeButton()->isHidden());
    // An empty list of modes creates no choosers at all: the accessors give null and no such child
    // widgets exist.
    QVERIFY(!plain.positionChooser());
    QVERIFY(!plain.displayModeChooser());
    QVERIFY(!plain.findChild<ImagePositionWidget *>());
    QVERIFY(!plain.findChild<ImageDisplayModeWidget *>());
    QCOMPARE(plain.currentFace(), 0);
    QCOMPARE(plain.saveButton()->toolTip(), QStringLiteral("Save image"));
    QCOMPARE(plain.addButton()->text(), QStringLiteral("Add new image"));
    plain.setRemoveButtonVisible(true);
    QVERIFY(!plain.removeButton()->isHidden());

    ImagePicker withModes(nullptr, {0, 1});
    QVERIFY(withModes.positionChooser());
    QVERIFY(withModes.displayModeChooser());
    WebImageSource source;
    source.display().setLockPoint(8);
    withModes.bindImage(&source);
    // Binding passes the lock point on to the chooser, where the value serves directly as the
    // index: 8 in the source selects index 8.
    QCOMPARE(withModes.positionChooser()->currentIndex(), 8);
}

void TestImagePicker::iconButton_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepting a choice binds it") << true;
    QTest::newRow("cancelling changes nothing") << false;
}

void TestImagePicker::iconButton()
{
    QFETCH(bool, accepted);
    // Declared before the button, which is given a pointer to it, and so destroyed after it.
    SvgImageRef ref;
    ref.setType(1);
    ref.setKey(QStringLiteral("address-book"));
    ref.setSubKey(QStringLiteral("regular"));
    SvgImageRefButton button;
    button.setButtonSize(40);
    button.setSvgImageRef(&ref);
    // The icon is there as soon as the reference is set; unlike a picture from a file, it needs no
    // wait.
    QVERIFY(!button.pictureButton()->picture().isNull());
    QSignalSpy modified(&button, &SvgImageRefButton::modified);
    QString preKey;
    QString preStyle;
    // Both rows make the same choice in the dialog and differ only in how they close it, so a
    // difference in the reference comes from accepting or rejecting.
    onNextModalDialog<FontAwesomeSelectDialog>([&](FontAwesomeSelectDialog *dialog) {
        // The icon the button shows is current once the first search ends.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->stylesList()->currentItem(), TEST_WAIT_MS);
        preKey = dialog->resultList()->currentItem()->text();
        preStyle = dialog->stylesList()->currentItem()->text();
        const QList<QListWidgetItem *> circle =
            dialog->resultList()->findItems(QStringLiteral("circle"), Qt::MatchExactly);
        if (!circle.isEmpty())
            dialog->resultList()->setCurrentItem(circle.first());
        // Looked up after the icon was changed, because the style list shows the styles of the
        // current icon.
        const QList<QListWidgetItem *> regular =
            dialog->stylesList()->findItems(QStringLiteral("regular"), Qt::MatchExactly);
        if (!regular.isEmpty())
            dialog->stylesList()->setCurrentItem(regular.first());
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
    });
    button.pictureButton()->click();
    // Read before the choice is changed, these show that the dialog opened on the button's own
    // icon and style.
    QCOMPARE(preKey, QStringLiteral("address-book"));
    QCOMPARE(preStyle, QStringLiteral("regular"));
    QCOMPARE(ref.type(), 1);
    QCOMPARE(ref.key(), accepted ? QStringLiteral("circle") : QStringLiteral("address-book"));
    // The style is regular both before and after, so the key is what tells the two rows apart.
    QCOMPARE(ref.subKey(), QStringLiteral("regular"));
    QCOMPARE(modified.count(), accepted ? 1 : 0);

    // Removing clears the key but keeps the type at 1. The count goes on from the dialog: two
    // signals after an accepted choice, one after a cancelled one.
    button.removeButton()->click();
    QCOMPARE(ref.type(), 1);
    QVERIFY(ref.key().isEmpty());
    QCOMPARE(modified.count(), accepted ? 2 : 1);
}

EDITOR_TEST_MAIN(TestImagePicker)
#include "tst_imagepicker.moc"
