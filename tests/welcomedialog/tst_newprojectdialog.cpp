/*
 * Drives the new project dialog through QtTest and checks what it shows, what it returns and what
 * it leaves on the disk. A fresh temporary folder is made for every data row, with a Sites folder
 * inside that the settings name as the place for new projects. The dialog is built after the
 * settings and existing folders are in place, as its location and proposed name are read right
 * after construction. Tests that accept it first install scripted message boxes, then compare the
 * requests recorded and the folder contents. The last test needs no dialog and reads the installed
 * demo projects themselves.
 */
#include "ApplicationUtils.h"
#include "CoreAppUrlUtils.h"
#include "EditorTestMain.h"
#include "ProjectFileLocker.h"
#include "ScriptedMessageBoxes.h"
#include "WelcomeDialog/NewProjectDialog.h"
#include "WelcomeTestHelpers.h"

#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// Makes the missing parent folders, then saves a picture of one colour. JPEG is lossy, so a caller
// should compare colours with thresholds and not for equality. A failed QVERIFY here marks the
// test failed but returns only from this helper; the caller goes on.
void writePicture(const QString &path, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(image.save(path, "JPG"));
}

// The entries of folder, recursively, relative to it.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    // Hidden entries are listed too, so a hidden temporary file or folder left by a failed
    // creation shows up in the comparisons.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order; without the sort two equal trees could compare as different.
    entries.sort();
    return entries;
}

} // namespace

// The new project dialog: its location and name, its templates and the
// creation of the project folder.
class TestNewProjectDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    // Held by pointer so that each row can have a new folder; destroying the QTemporaryDir removes
    // all the row created.
    std::unique_ptr<QTemporaryDir> mDir;

    // The final slash is part of the value: names are appended directly, and location() compares
    // the whole string with the dialog's location.
    QString sitesFolder() const { return mDir->path() + "/Sites/"; }

private slots:
    void initTestCase();
    void init();
    void cleanup() { mDir.reset(); }
    void form();
    void location_data();
    void location();
    void uniqueName_data();
    void uniqueName();
    void templates();
    void accept_data();
    void accept();
    void failedCopyLeavesNothing();
    void unwritableLocation();
    void thumbnail_data();
    void thumbnail();
    void installedDemoProjects();
};

void TestNewProjectDialog::initTestCase()
{
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
    // This base address begins the link that unwritableLocation() compares word for word, so the
    // two must change together.
    CoreAppUrlUtils::initDocumentation("https://docs.example.org/");
}

void TestNewProjectDialog::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(sitesFolder()));
    // Set again for every row, as location() stores other values, an empty one among them, in the
    // shared settings.
    AppSettings::instance()->setNewProjectFolder(sitesFolder());
}

void TestNewProjectDialog::form()
{
    NewProjectDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New project creation"));
    QCOMPARE(dialog.minimumSize(), QSize(550, 500));
    QCOMPARE(dialog.geometryKey(), QStringLiteral("NewProjectDialog"));
    // The widgets are found by object name; when one is missing, its name is the failure message.
    for (const char *name : {"label_2", "edit_project_name", "label_3", "bt_open_location", "edit_location",
                             "label", "listWidget", "buttonBox"})
        QVERIFY2(dialog.findChild<QWidget *>(name), name);
    QCOMPARE(dialog.templateList()->viewMode(), QListView::IconMode);
    QCOMPARE(dialog.templateList()->iconSize(), QSize(250, 250));
    QVERIFY(dialog.projectPath().isEmpty());
}

void TestNewProjectDialog::location_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("stored folder") << "Sites/" << false;
    // The location expected is still the one with a final slash, so the dialog has to add it.
    QTest::newRow("stored folder without final slash") << "Sites" << false;
    QTest::newRow("nothing stored") << "" << true;
    QTest::newRow("stored folder deleted") << "Gone/" << true;
}

void TestNewProjectDialog::location()
{
    QFETCH(QString, stored);
    QFETCH(bool, isDefault);
    // An empty value must stay empty: joined to the temporary folder it would name a folder that
    // exists, and the default would not be tested.
    AppSettings::instance()->setNewProjectFolder(stored.isEmpty() ? QString() : mDir->path() + "/" + stored);
    NewProjectDialog dialog(nullptr);
    QCOMPARE(dialog.location(), isDefault ? AppSettings::defaultProjectsFolder() : sitesFolder());
    const auto *label = dialog.findChild<QLabel *>("edit_location");
    QCOMPARE(label->toolTip(), QDir::toNativeSeparators(dialog.location()));
}

void TestNewProjectDialog::uniqueName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::newRow("free name") << QStringList() << "Untitled project";
    QTest::newRow("name taken") << QStringList{"Untitled project"} << "Untitled project (1)";
    QTest::newRow("name and first number taken")
        << QStringList{"Untitled project", "Untitled project (1)"} << "Untitled project (2)";
}

void TestNewProjectDialog::uniqueName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    // The folders must exist before the dialog is built, since the name it proposes is read
    // without any further action.
    for (const QString &folder : existing)
        QVERIFY(QDir().mkpath(sitesFolder() + folder));
    NewProjectDialog dialog(nullptr);
    QCOMPARE(dialog.projectNameEdit()->text(), name);
}

void TestNewProjectDialog::templates()
{
    NewProjectDialog dialog(nullptr);
    const QListWidget *list = dialog.templateList();
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Empty website title"));
    QVERIFY(list->item(0)->data(257).toString().isEmpty());
    const QStringList demos =
        QDir(NewProjectDialog::demoProjectsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // With fewer than two demos the order of the rows would not be tested.
    QVERIFY(demos.size() >= 2);
    QCOMPARE(list->count(), demos.size() + 1);
    // Row 0 is the blank project, so demo i stands in row i + 1: the first demo by name is in row
    // 1. Role 257 holds the folder to copy, and is empty for the blank project.
    for (int i = 0; i < demos.size(); ++i) {
        QCOMPARE(list->item(i + 1)->text(), demos.at(i));
        QCOMPARE(list->item(i + 1)->data(257).toString(),
                 QDir(NewProjectDialog::demoProjectsFolder() + demos.at(i)).absolutePath());
    }
}

// Row -1 stands for no template chosen, and an empty warning means that the creation must succeed.
// The other warnings are fragments looked for in the message.
void TestNewProjectDialog::accept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("warning");
    QTest::newRow("blank project, nothing chosen") << "Shop" << -1 << "";
    QTest::newRow("blank project") << "Shop" << 0 << "";
    QTest::newRow("demo project") << "Shop" << 1 << "";
    QTest::newRow("blanks at both ends trimmed") << " Shop  " << 1 << "";
    QTest::newRow("name in use") << "Taken" << 0 << "The folder Taken already exists !";
    QTest::newRow("file of that name") << "notes.txt" << 0 << "The folder notes.txt already exists !";
    QTest::newRow("going up") << "../x" << 0 << "cannot hold";
    QTest::newRow("two components") << "a/b" << 1 << "cannot hold";
    QTest::newRow("parent folder") << ".." << 0 << "not a valid name";
    QTest::newRow("empty name") << "  " << 0 << "cannot be empty";
}

void TestNewProjectDialog::accept()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, warning);
    // Both entries are made for every row, also those that do not collide with them. With the
    // created folder they are the three entries counted at the end.
    QVERIFY(QDir().mkpath(sitesFolder() + "Taken"));
    QVERIFY(touchFile(sitesFolder() + "notes.txt"));
    // Taken after the fixtures are made, so that a refused name can be shown to have changed
    // nothing.
    const QStringList before = treeOf(mDir->path());
    NewProjectDialog dialog(nullptr);
    dialog.show();
    dialog.projectNameEdit()->setText(name);
    dialog.templateList()->setCurrentRow(row);
    if (row < 0)
        dialog.templateList()->setCurrentItem(nullptr);
    // With nothing chosen, qMax(-1, 0) gives row 0, whose folder is empty: the result expected is
    // that of the blank project.
    const QString demo = dialog.templateList()->item(qMax(row, 0))->data(257).toString();
    ScriptedMessageBoxes boxes;
    dialog.accept();

    if (!warning.isEmpty()) {
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.projectPath().isEmpty());
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY2(boxes.requests.first().text.contains(warning), qPrintable(boxes.requests.first().text));
        QCOMPARE(treeOf(mDir->path()), before);
        return;
    }
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString created = sitesFolder() + name.trimmed() + "/";
    QCOMPARE(dialog.projectPath(), created);
    // Only relative names are compared, not file contents. A blank project must be an empty
    // folder.
    QCOMPARE(treeOf(created), demo.isEmpty() ? QStringList() : treeOf(demo));
    // No leftover beside the created folder.
    QCOMPARE(QDir(sitesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
}

void TestNewProjectDialog::failedCopyLeavesNothing()
{
    NewProjectDialog dialog(nullptr);
    dialog.show();
    dialog.projectNameEdit()->setText("Shop");
    dialog.templateList()->setCurrentRow(1);
    // The name is valid and free, but the template now points to a folder that was never made, so
    // it is the copy that fails.
    dialog.templateList()->currentItem()->setData(257, mDir->path() + "/Removed demo");
    ScriptedMessageBoxes boxes;
    dialog.accept();

    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains("could not be copied"),
             qPrintable(boxes.requests.first().text));
    QVERIFY(dialog.projectPath().isEmpty());
    QVERIFY(QDir(sitesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestNewProjectDialog::unwritableLocation()
{
    // A plain file stands in for the location. No folder can be made below it even by root, whom
    // permission bits would not stop.
    QVERIFY(touchFile(mDir->path() + "/file.txt"));
    NewProjectDialog dialog(nullptr);
    dialog.show();
    dialog.setLocation(mDir->path() + "/file.txt/");
    dialog.projectNameEdit()->setText("Shop");
    ScriptedMessageBoxes boxes;
    dialog.accept();

    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request box = boxes.requests.first();
    QCOMPARE(box.title, QStringLiteral("Acces system error"));
    QCOMPARE(box.textFormat, Qt::RichText);
    QCOMPARE(box.text, QDir::toNativeSeparators(mDir->path() + "/file.txt") +
                           " is not a folder.<br><a href='https://docs.example.org/doc_rst/setup/index.html'>"
                           "Documentation page</a>");
    // Rich text shows a newline as a mere space, so line breaks have to be written as br tags.
    QVERIFY(!box.text.contains('\n'));
}

void TestNewProjectDialog::thumbnail_data()
{
    QTest::addColumn<bool>("screen");
    QTest::addColumn<bool>("phone");
    QTest::newRow("screen and phone") << true << true;
    QTest::newRow("no phone picture: no phone") << true << false;
    QTest::newRow("no picture at all: white") << false << false;
}

void TestNewProjectDialog::thumbnail()
{
    QFETCH(bool, screen);
    QFETCH(bool, phone);
    const QString demo = mDir->path() + "/Demo";
    QVERIFY(QDir().mkpath(demo));
    if (screen)
        writePicture(demo + "/screen.jpg", QSize(1000, 600), Qt::blue);
    if (phone)
        writePicture(demo + "/screen_xs.jpg", QSize(320, 1200), Qt::red);
    const QImage image = NewProjectDialog::demoProjectThumbnail(demo).toImage();
    QCOMPARE(image.size(), QSize(300, 300));
    // The screen picture fits 250 x 300, centred: 250 x 150 from (25, 75).
    const QColor centre = image.pixelColor(150, 150);
    // One condition serves all rows: white has red at 255 and fails the test on red, so the result
    // is true just when the blue picture was drawn.
    QCOMPARE(centre.blue() > 200 && centre.red() < 60, screen);
    // Column 10 lies left of the picture, which starts at 25, so the background there is exactly
    // white.
    QCOMPARE(image.pixelColor(10, 150), QColor(Qt::white));
    // The phone sits in the bottom-right corner.
    const QColor corner = image.pixelColor(270, 285);
    // The point (270, 285) is below the screen picture, which ends at row 225, so only the phone
    // can colour it. Low blue tells the red phone from white.
    QCOMPARE(corner != QColor(Qt::white) && corner.blue() < 200, phone);

    // Without a folder the thumbnail must still show something; two points are tried, and one that
    // is not white is enough.
    const QImage blank = NewProjectDialog::demoProjectThumbnail(QString()).toImage();
    QVERIFY(blank.pixelColor(150, 150) != QColor(Qt::white) ||
            blank.pixelColor(150, 100) != QColor(Qt::white));
}

void TestNewProjectDialog::installedDemoProjects()
{
    // Every installed demo project is a readable project with its pictures.
    const QString folder = NewProjectDialog::demoProjectsFolder();
    const QStringList demos = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty list would let the loop pass without checking anything.
    QVERIFY(!demos.isEmpty());
    for (const QString &demo : demos) {
        const QString path = folder + demo + "/";
        ProjectData document;
        QString error;
        QVERIFY2(document.read(path + Project::projectFileName(), &error), qPrintable(demo + ": " + error));
        QVERIFY2(!QImage(path + "screen.jpg").isNull(), qPrintable(demo));
        QVERIFY2(!QImage(path + "screen_xs.jpg").isNull(), qPrintable(demo));
        // A new project receives every entry of its demo, as accept() checks, so a lock file left
        // here would be copied into it.
        QVERIFY2(!QFileInfo::exists(path + ProjectFileLocker::lockFileName()), qPrintable(demo));
    }
}

EDITOR_TEST_MAIN(TestNewProjectDialog)
#include "tst_newprojectdialog.moc"
