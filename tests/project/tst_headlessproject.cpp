/*
 * Runs the project model with no editor attached and checks what then replaces the interface.
 * Projects are opened through the global proxy, with its signals, its log output and its error
 * text observed, while the paste test loads two projects directly and moves a picture between
 * them. All of them live in subfolders of one temporary folder, and whatever the proxy has opened
 * is closed after each test.
 */
#include "AppTestMain.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "CoreApplicationUtils.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDropTestSupport.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "Project/InfoProcessingProjectInit.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QThread>

// A site build: the model without any editor registered. Projects open and
// load on the calling thread, warnings go to the log, no scene item is made,
// and a paste imports its pictures without a dialog.
class TestHeadlessProject : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    // Gives each test a folder of its own below the shared one; the closing slash lets callers
    // append a file name directly.
    QString folderIn(const QString &name)
    {
        const QString folder = mDir.filePath(name) + QLatin1Char('/');
        QDir().mkpath(folder);
        return folder;
    }
    static bool open(const QString &folder, QString *error)
    {
        return ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), folder, error);
    }

private slots:
    void initTestCase()
    {
        // The running version that the test of a newer project relies on and returns to.
        CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.2.0"));
        registerDragDropTestComponents();
    }

    // Also runs after tests that opened nothing, so closing without an open project has to succeed
    // too.
    void cleanup() { QVERIFY(ProjectProxyGlobal::instance()->closeProject()); }

    void openLoadsOnTheCallingThread()
    {
        QStringList events;
        ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
        // Context of the connections: destroyed before events, it ends them with the test, so the
        // proxy, which lives on, can't call lambdas that refer to a list already gone.
        QObject receiver;
        connect(proxy, &ProjectProxyGlobal::aboutToBeLoaded, &receiver, [&] { events << "aboutToBeLoaded"; });
        connect(proxy, &ProjectProxyGlobal::pageCreated, &receiver, [&] { events << "pageCreated"; });
        connect(proxy, &ProjectProxyGlobal::loaded, &receiver, [&] { events << "loaded"; });
        QString error;
        QVERIFY2(open(folderIn(QStringLiteral("Bakery")), &error), qPrintable(error));

        // Compared right after the call, without running an event loop: all signals must have been
        // sent by the time openProject() returns. The empty folder becomes a new project, which
        // reports four pages.
        QCOMPARE(events, (QStringList{"aboutToBeLoaded", "pageCreated", "pageCreated", "pageCreated",
                                      "pageCreated", "loaded"}));
        Project *project = ProjectProxyGlobal::currentProject();
        QVERIFY(project->isLoaded());
        // A QObject belongs to the thread that created it, so a page loaded by a worker and not
        // moved back would show here.
        for (BasePage *page : project->basePages())
            QCOMPARE(page->thread(), QThread::currentThread());
    }

    void newerProjectWarningIsLogged()
    {
        const QString folder = folderIn(QStringLiteral("Versioned"));
        // Raised only while the file is written, to make it look like the work of a newer program.
        // 1.10.0 is newer than 1.2.0 by number, as 10 is more than 2, but would come first if
        // compared as text.
        CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.10.0"));
        ProjectData().write(folder + QStringLiteral("trvoproject.xml"));
        CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.2.0"));

        LogCapture log;
        QString error;
        QVERIFY2(open(folder, &error), qPrintable(error));
        // The newer version is reported once and doesn't stop the opening, which succeeded above.
        QCOMPARE(log.count(LogRecord::Failure, QStringLiteral("not recommended use old ZQ version !\n"
                                                              "Project saved with : 1.10.0\n"
                                                              "Current application : 1.2.0")),
                 1);
    }

    void noSceneItemIsMade()
    {
        TestComponent component;
        QCOMPARE(component.createEditorItem(), nullptr);
        DataMagneticGuide guide;
        QCOMPARE(guide.createEditorItem(), nullptr);
    }

    void pasteImportsPicturesWithoutADialog()
    {
        const QString originFolder = folderIn(QStringLiteral("origin"));
        const QString targetFolder = folderIn(QStringLiteral("target"));
        auto origin = loadProject(originFolder);
        auto target = loadProject(targetFolder);
        QVERIFY(origin && target);
        QDir().mkpath(origin->subFolderPath(Project::FOLDER_RESOURCES));
        QDir().mkpath(target->subFolderPath(Project::FOLDER_RESOURCES));
        // The file is named by the uid that the image refers to below; that link is what the paste
        // has to follow.
        QVERIFY(writeFile(origin->subFolderPath(Project::FOLDER_RESOURCES) + QStringLiteral("res0001"), pngBytes()));

        DragContainerObject copied;
        copied.setOrigin(origin.get());
        auto *image = new DataItemImage();
        image->image().setUuidRes(QStringLiteral("res0001"));
        copied.append(image);
        DragContainerObject pasted;
        // The copy travels as text, as between two programs, so the pasted objects share nothing
        // with the copied ones.
        pasted.fromString(copied.toString(QString()));

        QVERIFY(pasted.prepareImportMimeDatas(target.get()));
        const QString newUid = dynamic_cast<DataItemImage *>(pasted.objects().at(0))->image().uuidRes();
        // The picture gets a new uid in the target, and the pasted image must refer to that one,
        // not to the origin's.
        QVERIFY(!newUid.isEmpty() && newUid != QStringLiteral("res0001"));
        QCOMPARE(fileContent(target->subFolderPath(Project::FOLDER_RESOURCES) + newUid), pngBytes());
        // The file alone isn't enough: the target's resource handler must know it as well.
        QVERIFY(target->resourcesHandler()->findFile(newUid));
    }
};

APP_TEST_MAIN(TestHeadlessProject)
#include "tst_headlessproject.moc"
