#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FolderFingerprint.h"
#include "OpenedSiteCopy.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"
#include "ScriptedMessageBoxes.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QImage>

namespace {

// The texts of the message boxes shown.
QStringList texts(const ScriptedMessageBoxes &boxes)
{
    QStringList shown;
    for (const MessageBoxKalve::Request &request : boxes.requests)
        shown << request.text;
    return shown;
}

// Publishes the open project into its local folder as the tool bar does;
// whether the run succeeded.
bool publishLocally()
{
    InfoProcessingWebSynchro infos;
    infos.generationType = 3;
    WebSynchroWorkerDialog dialog;
    dialog.setInfos(infos);
    dialog.exec();
    if (!dialog.isSuccess())
        qWarning("publication failed: %s", qUtf8Printable(dialog.errorMessage()));
    return dialog.isSuccess();
}

} // namespace

// The fixture site published, then its resource index damaged or its
// resources folder moved out of the project behind a link; the project
// opened, imported into, published and closed as the application does.
class TestUnreadableResourceIndex : public QObject
{
    Q_OBJECT

    ScopedHome mHome;

private slots:
    void cleanup() { ProjectProxyGlobal::instance()->closeProject(); }
    void namedAtOpeningKeptAndNamedByThePublication_data();
    void namedAtOpeningKeptAndNamedByThePublication();
};

void TestUnreadableResourceIndex::namedAtOpeningKeptAndNamedByThePublication_data()
{
    QTest::addColumn<bool>("linkedOut");
    QTest::newRow("a damaged index") << false;
    QTest::newRow("the resources folder a link leading out") << true;
}

void TestUnreadableResourceIndex::namedAtOpeningKeptAndNamedByThePublication()
{
    QFETCH(bool, linkedOut);
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir outside;
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, &error), qPrintable(error));
    const QString folder = projectFolder(projectDir);
    ProjectPublicationSettings &publication =
        ProjectProxyGlobal::currentProject()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local.path());
    QVERIFY(publishLocally());
    const QString site = ProjectProxyGlobal::currentProject()->generationFolderPath(3);
    const QMap<QString, QString> published = folderFingerprint(site + "trvo_res/Files/");
    QVERIFY(published.contains("price list.txt"));
    const QMap<QString, QString> publishedPictures = folderFingerprint(site + "trvo_res/Images/");
    QVERIFY(!publishedPictures.isEmpty());
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());

    QString resources = folder + "resources";
    if (linkedOut) {
        const QString moved = outside.filePath("resources");
        QVERIFY(QDir().rename(resources, moved));
        QVERIFY(QFile::link(moved, resources));
        resources = moved;
    } else {
        QVERIFY(FileUtils::writeFileContent(resources + "/resources.xml",
                                            "<ReferentielProjectResources>\n <files"));
    }
    const QMap<QString, QString> stored = folderFingerprint(resources);
    const QString index = folder + "resources/resources.xml";

    // Named at the opening, as an unreadable page is.
    ScriptedMessageBoxes boxes;
    QVERIFY2(
        ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), folder, &error),
        qPrintable(error));
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains("These files of the project could not be read") &&
                 boxes.requests.first().text.contains(index) &&
                 boxes.requests.first().text.contains("pictures and files are missing"),
             qPrintable(boxes.requests.first().text));

    // A picture imported then is refused, saying why.
    QTemporaryDir sources;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(sources.filePath("new.png")));
    ResourceImporterDialog importer(nullptr, RefResourceFileEntry::TYPE_IMAGE);
    importer.setSources({sources.filePath("new.png")});
    QCOMPARE(importer.exec(), int(QDialog::Accepted));
    QCOMPARE(importer.results().size(), 1);
    QVERIFY2(importer.results().first().isError() &&
                 importer.results().first().errorMessage().contains("could not be read"),
             qPrintable(importer.results().first().errorMessage()));

    // The publication names what it left out and keeps what is online.
    boxes.requests.clear();
    QVERIFY(publishLocally());
    const QString warning = texts(boxes).join('\n');
    QVERIFY2(warning.contains("The index of the project's pictures and files could not be read") &&
                 warning.contains(index) && warning.contains("once it is repaired, open the project again"),
             qPrintable(warning));
    // Every picture is left out: no page is named a second time for it.
    QVERIFY2(!warning.contains("not among the project's resources"), qPrintable(warning));
    QCOMPARE(folderFingerprint(site + "trvo_res/Files/"), published);
    QCOMPARE(folderFingerprint(site + "trvo_res/Images/"), publishedPictures);

    // Nothing wrote over the index nor removed what it lists.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QCOMPARE(folderFingerprint(resources), stored);
}

EDITOR_TEST_MAIN(TestUnreadableResourceIndex)
#include "tst_unreadableresourceindex.moc"
