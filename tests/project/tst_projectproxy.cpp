/*
 * Opens and closes projects through ProjectProxyGlobal in temporary folders, then checks the
 * signals sent, the questions and warnings shown, and what ends up on disk. Apart from the loading
 * job test, which calls the job directly, the tests prepare a folder, call the fixture's open()
 * and compare the current project with the recorded events and message box requests. The proxy and
 * the language, screen and title managers are singletons shared by the whole run, so cleanup() has
 * to close the project before its folder is deleted. Recorders and scripted boxes must exist
 * before the step they observe, since they see nothing that happened earlier.
 */
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "CoreApplicationUtils.h"
#include "EditorTestMain.h"
#include "MainWindowTitleManager.h"
#include "Project/AppSettings.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectLoadingJob.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Project/VirtualFolderItem.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"

#include <QThread>

namespace {

// Records the proxy's signals, in order, with the uid of the project that
// is current when each arrives.
class ProxyRecorder : public QObject
{
public:
    // The recorder is the context object of each connection, so Qt drops the connections when a
    // test's local recorder goes out of scope. Tests that open a project as preparation create the
    // recorder afterwards, so that the first event in the list belongs to the step being checked.
    ProxyRecorder()
    {
        ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
        connect(proxy, &ProjectProxyGlobal::aboutToBeLoaded, this, [this] { record("aboutToBeLoaded"); });
        connect(proxy, &ProjectProxyGlobal::loaded, this, [this] { record("loaded"); });
        connect(proxy, &ProjectProxyGlobal::closed, this, [this] { record("closed"); });
        connect(proxy, &ProjectProxyGlobal::pageCreated, this, [this](BasePage *page) {
            record("pageCreated");
            createdPages << page;
        });
    }

    void record(const QString &name)
    {
        // The project is looked up at the moment the signal arrives, not afterwards. An entry such
        // as "closed First" therefore also shows that the first project was still the current one
        // while its closing was announced. A dash stands for no current project.
        const Project *project = ProjectProxyGlobal::currentProject();
        events << name + " " + (project ? project->folderName() : QStringLiteral("-"));
    }

    QStringList events;
    QList<QPointer<BasePage>> createdPages;
};

// Writes a project document as a program of the given version would have.
void writeProjectOfVersion(const QString &folder, const QString &version)
{
    // The document carries the application version that is set while it is made and written, so
    // the global version is swapped around both steps. It must be put back before the project is
    // opened, because the opening compares the file with the running version, which
    // versionWarning() expects to be 1.2.0.
    const QString current = CoreApplicationUtils::applicationVersion();
    CoreApplicationUtils::setApplicationVersion(version);
    ProjectData document;
    document.write(folder + "trvoproject.xml");
    CoreApplicationUtils::setApplicationVersion(current);
}

// What the editor works with once a project is open: its work screens, its
// languages, and the current screen and language.
QStringList screensAndLanguages()
{
    // A project must be open: the pointer is used without a check. Each entry has a prefix and the
    // lists keep their order, so comparing two results covers the content, the order and the
    // current choices at once.
    Project *project = ProjectProxyGlobal::currentProject();
    QStringList state;
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens())
        state << "work screen " + screen.key();
    for (const ProjectLangSettingsEntry &entry : project->langSettings().entries())
        state << "language " + entry.code();
    // These two come from the singletons, not from the project, so the result also shows whether
    // the managers followed the opening.
    state << "current screen " + ScreenRespManager::instance()->current().key();
    state << "current language " + LanguageManager::instance()->currentLang();
    return state;
}

// Where a project's files hold a name.
enum class NamePlace { PageLabel, TemplateLabel, FolderLabel, TextStyleLabel, MenuEntryLabel };

// Writes a project into the folder with the name at the place; the path of
// the file that holds it.
QString writeNameAt(const QString &folder, NamePlace place, const QString &name)
{
    // The template, folder and text style cases write their own file and return. The page label
    // and menu entry cases only fill the page, then break out to the shared write at the end. An
    // empty result means that the write failed, which the caller has to check.
    const QString projectFile = folder + "trvoproject.xml";
    ProjectData document;
    PageData page;
    switch (place) {
    case NamePlace::PageLabel:
        page.setLabel(name);
        break;
    case NamePlace::TemplateLabel: {
        PageTemplateData layer;
        layer.setLabel(name);
        // Only the project folder itself exists at this point, so the sub-folder has to be made
        // before a file can be written into it.
        QDir().mkpath(folder + "templates");
        const QString path = folder + "templates/" + layer.getUID() + ".xml";
        return layer.write(path) ? path : QString();
    }
    case NamePlace::FolderLabel:
        document.virtualFolders().addFolder(name);
        return document.write(projectFile) ? projectFile : QString();
    case NamePlace::TextStyleLabel: {
        FormatBlocStyle style;
        style.setLabel(name);
        document.textStyles().updateStyle(style);
        return document.write(projectFile) ? projectFile : QString();
    }
    case NamePlace::MenuEntryLabel: {
        auto *menu = new DataItemMenu;
        DataItemMenuEntry entry;
        // The name is stored under "en", and namesAt() must read it back with the same language
        // code.
        entry.label().setPlainText("en", name);
        menu->entries().append(entry);
        page.items().append(menu);
        break;
    }
    }
    QDir().mkpath(folder + "pages");
    const QString path = folder + "pages/" + page.getUID() + ".xml";
    return page.write(path) ? path : QString();
}

// The names at the place in the open project.
QStringList namesAt(Project *project, NamePlace place)
{
    // The counterpart of writeNameAt(): a new place needs a case in both, reading from the loaded
    // project what the other wrote to a file.
    QStringList names;
    switch (place) {
    case NamePlace::PageLabel:
        return labelsOf(project->pages());
    case NamePlace::TemplateLabel:
        return labelsOf(project->templates());
    case NamePlace::FolderLabel:
        for (const VirtualFolderItem &folder : project->projectData().virtualFolders().folders())
            names << folder.label();
        return names;
    case NamePlace::TextStyleLabel:
        for (const FormatBlocStyle &style : project->textStyles().styles())
            names << style.label();
        return names;
    case NamePlace::MenuEntryLabel:
        for (const Page *page : project->pages()) {
            for (DataSerializableItem *item : page->pageData()->items()) {
                // Items of other types give a null pointer here and are skipped. For a menu
                // without entries, value(0) gives a default entry instead of reading out of range.
                if (auto *menu = dynamic_cast<DataItemMenu *>(item))
                    names << menu->entries().value(0).label().toPlainText("en");
            }
        }
        return names;
    }
    // Each enumerator returns inside the switch, so this line only serves a value outside the
    // enumeration and gives the function a result on every path.
    return names;
}

} // namespace

// Test data columns are stored as QVariant, so addColumn and QFETCH need the enumeration to be a
// known meta type. The macro specialises a Qt template and has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(NamePlace)

// Opening and closing projects through the proxy, and the loading job.
class TestProjectProxy : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each test function and each of its data rows, and a slot ending in _data supplies the rows
    // of the slot it is named after.
    void initTestCase();
    // A new directory for each row lets all rows of a test use the same folder name, such as
    // "Settings", without finding the files of the row before.
    void init() { mDir = std::make_unique<QTemporaryDir>(); }
    void cleanup();
    void openEmptyFolder();
    void openingAnotherProjectClosesTheFirst();
    void openingTheSameFolderAgain();
    void failedOpenKeepsTheOpenProject_data();
    void failedOpenKeepsTheOpenProject();
    void versionWarning_data();
    void versionWarning();
    void unreadablePagesAreShown();
    void forcedTypeLayout();
    void closeFailureKeepsTheProjectOpen();
    void unwritableProjectCanBeLeftForAnother_data();
    void unwritableProjectCanBeLeftForAnother();
    void firstSessionHasTheScreensAndLanguagesOfTheNext_data();
    void firstSessionHasTheScreensAndLanguagesOfTheNext();
    void unsafeSettingsAreToldBeforeTheProjectIsWritten_data();
    void unsafeSettingsAreToldBeforeTheProjectIsWritten();
    void loadingJobReportsTheFailedFile();
    void longNamesAreCutWithAWarning_data();
    void longNamesAreCutWithAWarning();

private:
    // A folder of the test's temporary folder, which outlives the project
    // opened in it (closed by cleanup()).
    QString folderIn(const QString &name)
    {
        // The closing slash lets tests append file names directly, as in folder +
        // "trvoproject.xml".
        const QString folder = mDir->path() + "/" + name + "/";
        QDir().mkpath(folder);
        return folder;
    }
    bool open(const QString &folder, QString *error = nullptr,
              const InfoProcessingProjectInit &infos = InfoProcessingProjectInit())
    {
        // The reason is always collected, and handed over only to callers that ask for it. Their
        // string is overwritten on success too.
        QString reason;
        const bool opened = ProjectProxyGlobal::instance()->openProject(nullptr, infos, folder, &reason);
        if (error)
            *error = reason;
        return opened;
    }
};

void TestProjectProxy::initTestCase()
{
    // The fixed version that the rows of versionWarning() are measured against.
    CoreApplicationUtils::setApplicationVersion("1.2.0");
    QVERIFY(AppSettings::instance());
    // Listening to the proxy before any project opens, as in the program,
    // whose main window creates them.
    QVERIFY(LanguageManager::instance());
    QVERIFY(ScreenRespManager::instance());
}

void TestProjectProxy::cleanup()
{
    // Closing has to succeed with no project open as well: the loading job test never opens one
    // through the proxy.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    // Objects released with deleteLater() normally wait for the event loop. Sending the deferred
    // deletions here destroys them before the folder is removed and before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mDir.reset();
}

void TestProjectProxy::openEmptyFolder()
{
    const QString folder = folderIn("Bakery");
    ProxyRecorder recorder;
    ScriptedMessageBoxes boxes;
    QString error;
    QVERIFY2(open(folder, &error), qPrintable(error));

    // The load ran on a worker thread; the four documents it created were
    // announced, and their page objects belong to the project's thread.
    QCOMPARE(recorder.events,
             (QStringList{"aboutToBeLoaded Bakery", "pageCreated Bakery", "pageCreated Bakery",
                          "pageCreated Bakery", "pageCreated Bakery", "loaded Bakery"}));
    Project *project = ProjectProxyGlobal::currentProject();
    for (BasePage *page : project->basePages()) {
        // A QObject and its parent must live in the same thread. Pages made by the worker
        // therefore have to be moved to this thread before the project can become their parent,
        // and the two checks together cover that hand-over.
        QCOMPARE(page->thread(), QThread::currentThread());
        QCOMPARE(page->parent(), project);
    }
    QVERIFY(boxes.requests.isEmpty());
    QVERIFY(project->isLoaded());
    QCOMPARE(MainWindowTitleManager::instance()->subTitle(), QStringLiteral("Bakery"));
    QCOMPARE(AppSettings::instance()->lastOpenedProject(), folder);
}

void TestProjectProxy::openingAnotherProjectClosesTheFirst()
{
    const QString first = folderIn("First");
    const QString second = folderIn("Second");
    QVERIFY(open(first));
    // The QPointer becomes null when the project is destroyed, which the last check of this test
    // relies on.
    QPointer<Project> former = ProjectProxyGlobal::currentProject();
    // The new label exists only in memory. The test never saves it, so it can reach the disk only
    // through the closing that the second opening causes.
    former->homePage()->setLabel("Changed in first");
    former->setMarkedAsModified();
    ProxyRecorder recorder;

    QVERIFY(open(second));
    QCOMPARE(recorder.events.first(), QStringLiteral("closed First"));
    QCOMPARE(recorder.events.at(1), QStringLiteral("aboutToBeLoaded Second"));
    QCOMPARE(recorder.events.last(), QStringLiteral("loaded Second"));
    // The first project was written and unlocked before it went away.
    QCOMPARE(ProjectProxyGlobal::currentProject()->folderName(), QStringLiteral("Second"));
    // A separate project object on the first folder: it gets the lock only if the former project
    // gave it up, and it reads the label from the files, not from memory.
    Project check(nullptr, first);
    QString error;
    QVERIFY2(check.lockFolder(&error), qPrintable(error));
    QVERIFY(check.load());
    QCOMPARE(check.homePage()->pageData()->label(), QStringLiteral("Changed in first"));
    // The former project may still be waiting for its deferred deletion, so this is sent before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!former);
}

void TestProjectProxy::openingTheSameFolderAgain()
{
    const QString folder = folderIn("Same");
    QVERIFY(open(folder));
    Project *first = ProjectProxyGlobal::currentProject();
    ProxyRecorder recorder;
    QString error;
    QVERIFY2(open(folder, &error), qPrintable(error));
    QVERIFY(ProjectProxyGlobal::currentProject() != first);
    // A folder can be locked by one project object at a time, so the open project has to let go of
    // it before a new object can take it. Opening the same folder again is thus a full close and
    // load, not a shortcut that keeps the old object.
    QCOMPARE(recorder.events.first(), QStringLiteral("closed Same"));
    QCOMPARE(recorder.events.last(), QStringLiteral("loaded Same"));
}

void TestProjectProxy::failedOpenKeepsTheOpenProject_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("folder locked elsewhere") << "locked";
    QTest::newRow("project document unreadable") << "unreadable";
}

void TestProjectProxy::failedOpenKeepsTheOpenProject()
{
    QFETCH(QString, failure);
    const QString first = folderIn("First");
    const QString second = folderIn("Second");
    QVERIFY(open(first));
    // The trailing underscore keeps the variable from hiding the member function open(), which is
    // called further down.
    Project *open_ = ProjectProxyGlobal::currentProject();
    Project holder(nullptr, second);
    // In the locked row the holder keeps its lock until the end of the test. In the other row it
    // never takes one, and the mismatched homepage tag makes the document unreadable instead.
    if (failure == "locked")
        QVERIFY(holder.lockFolder(nullptr));
    else
        QVERIFY(writeFile(second + "trvoproject.xml", "<ProjectData><homepage>x</ProjectData>"));
    ProxyRecorder recorder;

    QString error;
    QVERIFY(!open(second, &error));
    QVERIFY(!error.isEmpty());
    if (failure == "unreadable")
        QVERIFY2(error.contains(second + "trvoproject.xml") && error.contains("line"), qPrintable(error));
    QCOMPARE(ProjectProxyGlobal::currentProject(), open_);
    QVERIFY(open_->isLoaded());
    // Not even "closed" or "aboutToBeLoaded" was sent: the second folder is turned down before the
    // open project is touched or anything is announced.
    QVERIFY(recorder.events.isEmpty());
    QCOMPARE(MainWindowTitleManager::instance()->subTitle(), QStringLiteral("First"));
    // The first project still holds its folder; the second is free again.
    Project other(nullptr, first);
    QVERIFY(!other.lockFolder(nullptr));
    // Checked in this row only, because in the locked row the holder still has the second folder.
    if (failure == "unreadable") {
        Project again(nullptr, second);
        QVERIFY(again.lockFolder(nullptr));
    }
}

void TestProjectProxy::versionWarning_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("warned");
    // The parts are compared as numbers: 10 is greater than 2, so 1.10.0 is newer than 1.2.0,
    // although a comparison as text would put it first.
    QTest::newRow("newer program") << "1.10.0" << true;
    QTest::newRow("same program") << "1.2.0" << false;
    QTest::newRow("older program") << "1.1.9" << false;
    // An empty version and one that is not a number cannot be ranked. Both open without a warning.
    QTest::newRow("no version") << "" << false;
    QTest::newRow("not a version") << "beta" << false;
}

void TestProjectProxy::versionWarning()
{
    QFETCH(QString, version);
    QFETCH(bool, warned);
    const QString folder = folderIn("Versioned");
    writeProjectOfVersion(folder, version);
    ProxyRecorder recorder;
    ScriptedMessageBoxes boxes;
    QVERIFY(open(folder));
    QCOMPARE(boxes.requests.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
        // The saved version can be written out here because 1.10.0 is the only row that expects a
        // warning.
        QCOMPARE(boxes.requests.first().text, QStringLiteral("not recommended use old ZQ version !\n"
                                                             "Project saved with : 1.10.0\n"
                                                             "Current application : 1.2.0"));
    }
    // The warning informs but does not stop the opening.
    QCOMPARE(recorder.events.last(), QStringLiteral("loaded Versioned"));
}

void TestProjectProxy::unreadablePagesAreShown()
{
    const QString folder = folderIn("Broken");
    // One page that can be read beside one whose root element is never closed. The opening must
    // succeed with the first and name the full path of the second in a single message.
    writePageFile(folder, "Home");
    QVERIFY(writeFile(folder + "pages/lost.xml", "<PageData>"));
    ScriptedMessageBoxes boxes;
    QVERIFY(open(folder));
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(folder + "pages/lost.xml"),
             qPrintable(boxes.requests.first().text));
    QCOMPARE(ProjectProxyGlobal::currentProject()->pages().size(), 1);
}

void TestProjectProxy::forcedTypeLayout()
{
    const QString folder = folderIn("Grid");
    InfoProcessingProjectInit infos;
    infos.forceTypeLayout = true;
    infos.typeLayout = 2;
    QVERIFY(open(folder, nullptr, infos));
    Project *project = ProjectProxyGlobal::currentProject();
    QCOMPARE(project->typeLayout(), 2);
    // The layout was imposed by the caller and not read from a file, so the project has to count
    // as modified for the choice to be saved.
    QVERIFY(project->isModified());
}

void TestProjectProxy::closeFailureKeepsTheProjectOpen()
{
    const QString folder = folderIn("Blocked");
    QVERIFY(open(folder));
    Project *project = ProjectProxyGlobal::currentProject();
    // The mark makes the close write the project, and the directory put in place of the project
    // file makes that write fail.
    project->setMarkedAsModified();
    QVERIFY(QFile::remove(project->projectFilePath()) && QDir().mkpath(project->projectFilePath()));
    ProxyRecorder recorder;

    QString error;
    // A direct closeProject() reports the failure through its result and the error text. Opening
    // another project over an unwritable one asks the user instead, as
    // unwritableProjectCanBeLeftForAnother() shows.
    QVERIFY(!ProjectProxyGlobal::instance()->closeProject(&error));
    QVERIFY2(error.contains(project->projectFilePath()), qPrintable(error));
    QCOMPARE(ProjectProxyGlobal::currentProject(), project);
    QVERIFY(project->isLoaded());
    QVERIFY(recorder.events.isEmpty());

    // With the obstacle gone the same project can be closed. The recorder has been listening since
    // before the failed attempt, so the single "closed" event also shows that the failure
    // announced nothing.
    QVERIFY(QDir(project->projectFilePath()).removeRecursively());
    QVERIFY(ProjectProxyGlobal::instance()->closeProject(&error));
    QCOMPARE(recorder.events, QStringList{"closed Blocked"});
    QVERIFY(!ProjectProxyGlobal::currentProject());
    QVERIFY(QFile::exists(folder + "trvoproject.xml"));
}

void TestProjectProxy::unwritableProjectCanBeLeftForAnother_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("the user leaves it as it is on disk") << true;
    QTest::newRow("the user keeps it open") << false;
}

void TestProjectProxy::unwritableProjectCanBeLeftForAnother()
{
    QFETCH(bool, leave);
    const QString first = folderIn("Stuck");
    const QString second = folderIn("Next");
    QVERIFY(open(first));
    Project *stuck = ProjectProxyGlobal::currentProject();
    stuck->setMarkedAsModified();
    // An image collection that nothing uses, purged by a close that writes.
    const QString unusedPicture = stuck->subFolderPath(Project::FOLDER_PHOTOS) + "unused/picture.png";
    QVERIFY(QDir().mkpath(QFileInfo(unusedPicture).path()) && writeFile(unusedPicture, "png"));
    // A directory in place of the project file cannot be written, even by root.
    QVERIFY(QFile::remove(stuck->projectFilePath()) && QDir().mkpath(stuck->projectFilePath()));
    ScriptedMessageBoxes boxes;
    // The answer has to be queued before the opening, since the question comes up inside that
    // call.
    boxes.answers << (leave ? QMessageBox::Yes : QMessageBox::No);
    ProxyRecorder recorder;

    QString error;
    // The answer decides the result: after Yes the second project opens, after No the opening
    // fails with an error that names the file that could not be written.
    QCOMPARE(open(second, &error), leave);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Question);
    QVERIFY2(boxes.requests.first().text.contains(first + "trvoproject.xml"),
             qPrintable(boxes.requests.first().text));
    // Holds for both answers: the unused picture is still there and the directory is untouched, so
    // neither leaving nor staying purged or replaced anything in the first folder.
    QVERIFY(QFileInfo::exists(unusedPicture));
    QVERIFY(QFileInfo(first + "trvoproject.xml").isDir());
    if (leave) {
        QCOMPARE(recorder.events.first(), QStringLiteral("closed Stuck"));
        QCOMPARE(ProjectProxyGlobal::currentProject()->folderName(), QStringLiteral("Next"));
        // Leaving the project without saving must still release its folder.
        Project again(nullptr, first);
        QVERIFY(again.lockFolder(nullptr));
        return;
    }
    QVERIFY2(error.contains(first + "trvoproject.xml"), qPrintable(error));
    QCOMPARE(ProjectProxyGlobal::currentProject(), stuck);
    QVERIFY(stuck->isModified());
    QVERIFY(recorder.events.isEmpty());
    // The refused opening must not keep a lock on the second folder.
    Project other(nullptr, second);
    QVERIFY(other.lockFolder(nullptr));
    // The project is still open and modified, so cleanup() will write it. The directory has to go
    // first or that close would fail.
    QVERIFY(QDir(stuck->projectFilePath()).removeRecursively());
}

void TestProjectProxy::firstSessionHasTheScreensAndLanguagesOfTheNext_data()
{
    QTest::addColumn<QByteArray>("document");
    // An empty document means that no project file is written, so the folder stays empty.
    QTest::newRow("new project in an empty folder") << QByteArray();
    QTest::newRow("project document without languages and screens") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectData><homepage></homepage></ProjectData>\n");
}

void TestProjectProxy::firstSessionHasTheScreensAndLanguagesOfTheNext()
{
    QFETCH(QByteArray, document);
    const QString folder = folderIn("Fresh");
    if (!document.isEmpty())
        QVERIFY(writeFile(folder + "trvoproject.xml", document));
    ScriptedMessageBoxes boxes;
    // Opened as the project manager opens a project it has just created.
    InfoProcessingProjectInit infos;
    infos.forceTypeLayout = true;
    QVERIFY(open(folder, nullptr, infos));
    const QStringList first = screensAndLanguages();
    // The defaults when nothing is stored: one work screen, 1024, and the languages fr and en,
    // with fr, the first of them, as the current one.
    QCOMPARE(first, (QStringList{"work screen 1024", "language fr", "language en", "current screen 1024",
                                 "current language fr"}));

    // The second opening goes without the forced layout and reads what the first session left on
    // disk. An equal result means that the defaults were saved, or are worked out the same way
    // again.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QVERIFY(open(folder));
    QCOMPARE(screensAndLanguages(), first);
    QVERIFY(boxes.requests.isEmpty());
}

void TestProjectProxy::unsafeSettingsAreToldBeforeTheProjectIsWritten_data()
{
    // An empty code adds no language, and an empty screen column adds no screen of that kind. The
    // unsafe column is the exact text looked for in the file and in the message; notice is how the
    // message introduces the entry.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("isoCode");
    QTest::addColumn<QString>("workScreen");
    QTest::addColumn<QString>("virtualScreen");
    QTest::addColumn<QString>("unsafe");
    QTest::addColumn<QString>("notice");
    // The work screens the project goes on with.
    QTest::addColumn<QStringList>("kept");
    // The language rows write no screens of their own, so the project goes on with the default
    // 1024.
    QTest::newRow("code leaving the site folder") << "../outside"
                                                  << "" << QString() << QString() << "../outside"
                                                  << "Language \"../outside\"" << QStringList{"1024"};
    QTest::newRow("iso code naming a sub-folder") << "nl"
                                                  << "nl/private" << QString() << QString() << "nl/private"
                                                  << "Language \"nl\"" << QStringList{"1024"};
    // Written into a class attribute between single quotes, it would add
    // an event handler.
    const QString handler = QStringLiteral("960' onmouseover='alert(1)");
    QTest::newRow("work screen key holding an event handler")
        << QString() << QString() << handler << QString() << handler << "Work screen \"" + handler + "\""
        << QStringList{"960", "320"};
    QTest::newRow("virtual screen key holding an event handler")
        << QString() << QString() << QString() << handler << handler << "Virtual screen \"" + handler + "\""
        << QStringList{"960", "320"};
}

void TestProjectProxy::unsafeSettingsAreToldBeforeTheProjectIsWritten()
{
    QFETCH(QString, code);
    QFETCH(QString, isoCode);
    QFETCH(QString, workScreen);
    QFETCH(QString, virtualScreen);
    QFETCH(QString, unsafe);
    QFETCH(QString, notice);
    QFETCH(QStringList, kept);
    // A project document edited by hand, with a safe language and an unsafe
    // one, or with custom screens whose keys no screens sheet writes, and no
    // page yet: the load has repairs to write.
    const QString folder = folderIn("Settings");
    const QString path = folder + "trvoproject.xml";
    {
        ProjectData document;
        document.langSettings().entries() = {ProjectLangSettingsEntry("de")};
        if (!code.isEmpty()) {
            ProjectLangSettingsEntry entry(code);
            entry.setIsoCode(isoCode);
            document.langSettings().entries().append(entry);
        }
        ProjectResponsiveSettings &screens = document.respScreenSettings();
        if (!workScreen.isEmpty() || !virtualScreen.isEmpty()) {
            // The "custom" format makes the work screens those of the list below. The virtual
            // screen row goes through here too, which is why it also expects 960 and 320 to be
            // kept.
            screens.mix().setFormats({"custom"});
            QList<ScreenResponsive> custom{ScreenResponsive("960"), ScreenResponsive("320")};
            // Put between the two good screens, giving 960, the unsafe key, 320, so the test shows
            // that dropping one entry loses neither the one before it nor the one after it.
            if (!workScreen.isEmpty())
                custom.insert(1, ScreenResponsive(workScreen));
            screens.mix().setCustomScreens(custom);
        }
        if (!virtualScreen.isEmpty())
            screens.setVirtualScreens(
                {VirtualScreenSettings(ScreenResponsive(virtualScreen), ScreenResponsive())});
        QVERIFY(document.write(path));
    }
    // These bytes are the reference for the later comparisons. The unsafe text must really be in
    // them, or the test would pass with nothing to remove.
    const QByteArray written = fileContent(path);
    QVERIFY(written.contains(unsafe.toUtf8()));

    ScriptedMessageBoxes boxes;
    bool unchangedWhileTold = false;
    // Runs while the message is on screen and compares the file at that moment. The flag starts as
    // false, so the test also fails if no message is ever shown.
    boxes.whenShown = [&](const MessageBoxKalve::Request &) {
        unchangedWhileTold = fileContent(path) == written;
    };
    QVERIFY(open(folder));
    QCOMPARE(boxes.requests.size(), 1);
    const QString text = boxes.requests.first().text;
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    // The message must name the dropped value and the file, but not the entries that are kept. The
    // quotes matter in the search: the unsafe screen key itself starts with 960, so looking for
    // the bare number would find it there.
    QVERIFY2(text.contains(notice) && text.contains(unsafe) && text.contains(path) &&
                 !text.contains(QStringLiteral("\"de\"")) && !text.contains(QStringLiteral("\"960\"")),
             qPrintable(text));
    QVERIFY(unchangedWhileTold);
    QCOMPARE(fileContent(path), written);

    // The project goes on with the safe language and screens; the repairs
    // and the removal are written by the next save, as the user was told.
    Project *project = ProjectProxyGlobal::currentProject();
    QCOMPARE(project->langSettings().entries().size(), 1);
    QCOMPARE(project->langSettings().entries().first().code(), QStringLiteral("de"));
    QStringList workScreens;
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens())
        workScreens << screen.key();
    QCOMPARE(workScreens, kept);
    QVERIFY(project->projectData().respScreenSettings().virtualScreens().isEmpty());
    QVERIFY(project->isModified());
    // The project is modified, so this close writes it, and the unsafe text disappears from the
    // file only now.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QVERIFY(!fileContent(path).contains(unsafe.toUtf8()));
    QVERIFY(open(folder));
    // The boxes have been counting since the first opening, so a total of one means that the
    // second opening had nothing more to tell.
    QCOMPARE(boxes.requests.size(), 1);
}

void TestProjectProxy::loadingJobReportsTheFailedFile()
{
    const QString folder = folderIn("Job");
    QVERIFY(writeFile(folder + "trvoproject.xml", "no xml at all"));
    Project project(nullptr, folder);
    // The job takes the project as an untyped pointer in the map and puts its results into the
    // same map. It is called directly here, so they can be read as soon as it returns.
    QVariantMap map{{"project", QVariant::fromValue<void *>(&project)}};
    ProjectLoadingJob::loadingJob(map, nullptr);
    QCOMPARE(map.value("success").toBool(), false);
    QVERIFY2(map.value("error_message").toString().contains(folder + "trvoproject.xml"),
             qPrintable(map.value("error_message").toString()));
    // An absent key gives an empty string too, so this holds whether the job leaves the warning
    // out or sets it empty.
    QCOMPARE(map.value("warning_message").toString(), QString());
}

void TestProjectProxy::longNamesAreCutWithAWarning_data()
{
    QTest::addColumn<NamePlace>("place");
    QTest::addColumn<QString>("name");
    // Counted in QString's UTF-16 code units, not in visible characters.
    QTest::addColumn<int>("kept");
    // Far longer than anyone types.
    const QString huge = "Name " + QString(2000000, QLatin1Char('x'));
    QTest::newRow("a page label") << NamePlace::PageLabel << huge << 1000;
    QTest::newRow("a template label") << NamePlace::TemplateLabel << huge << 1000;
    QTest::newRow("a folder label") << NamePlace::FolderLabel << huge << 1000;
    QTest::newRow("a text style label") << NamePlace::TextStyleLabel << huge << 1000;
    QTest::newRow("a menu entry label") << NamePlace::MenuEntryLabel << huge << 1000;
    // 999 letters are followed by characters of two code units each. A cut at 1000 would keep half
    // of the first pair, so the name ends at 999.
    QTest::newRow("a character of two code units is kept whole or not at all")
        << NamePlace::PageLabel << QString(999, QLatin1Char('x')) + QStringLiteral("\U0001F600").repeated(10)
        << 999;
    // The longest name kept as it is.
    QTest::newRow("a name as long as a name can be")
        << NamePlace::PageLabel << QString(1000, QLatin1Char('y')) << 1000;
}

// A name read from a file is cut to a length that a user could type, and
// the opening says so, naming the file.
void TestProjectProxy::longNamesAreCutWithAWarning()
{
    QFETCH(NamePlace, place);
    QFETCH(QString, name);
    QFETCH(int, kept);
    const QString folder = folderIn("Names");
    const QString file = writeNameAt(folder, place, name);
    QVERIFY(!file.isEmpty());

    ScriptedMessageBoxes boxes;
    QVERIFY(open(folder));

    // The list is searched and not compared as a whole, because the project may hold other entries
    // at the same place, such as pages that the load creates itself.
    QVERIFY(namesAt(ProjectProxyGlobal::currentProject(), place).contains(name.left(kept)));
    // The row with exactly 1000 characters: nothing is cut, so nothing is told.
    if (kept == name.size()) {
        QCOMPARE(boxes.requests.size(), 0);
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    const QString text = boxes.requests.first().text;
    // For the long names the message gives 2000005 as the length, five characters of "Name " and
    // two million letters, and quotes only the first 20. The failure output is shortened too, so
    // that a message holding the whole name would not flood the log.
    QVERIFY2(text.contains(QStringLiteral("%1: A name of %2 characters was cut to its first %3: \"%4")
                               .arg(file)
                               .arg(name.size())
                               .arg(kept)
                               .arg(name.left(20))),
             qPrintable(text.left(2000)));
}

// The test class is declared in a source file, so its generated meta-object code has to be
// included here, after the class, for Qt Test to find the slots.
EDITOR_TEST_MAIN(TestProjectProxy)
#include "tst_projectproxy.moc"
