#include "../httpserver/PreviewPorts.h"
#include "../pictures/PictureTools.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageData.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "LinkModel/EntityLinkFile.h"
#include "NamedPipes.h"
#include "Project/BasePage.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QImage>
#include <QRegularExpression>

#include <functional>

namespace {

const QString HOME_PAGE = QStringLiteral("e45142b0787e490da2265dc3fd11b7bf");
// The fixture's stored file "price list.txt" and picture "harbour.png".
const QString FILE_UID = QStringLiteral("29a5b966069c4bca8451e093820afd68");
const QString PICTURE_UID = QStringLiteral("69697a9216204c1fb99055cd4c987d4f");
const QString PUBLISHED_FILE = QStringLiteral("trvo_res/Files/price list.txt");
// What the links lead to: a private key, and pictures carrying it in a text chunk.
const QByteArray SECRET = "-----BEGIN OPENSSH PRIVATE KEY-----\ntrvo-received-link-secret\n";

// Changes the received project folder: its path and a folder beside it,
// outside the project, both ending with "/"; false when it cannot.
using Change = std::function<bool(const QString &project, const QString &outside)>;

// A picture whose bytes hold the secret.
bool writeSecretPicture(const QString &path)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.setText(QStringLiteral("Description"), QString::fromLatin1(SECRET));
    return QDir().mkpath(QFileInfo(path).path()) && picture.save(path, "PNG");
}

// Replaces the entry of the project folder by a link to target.
bool replaceByLink(const QString &entry, const QString &target)
{
    const QFileInfo info(entry);
    const bool removed = info.isDir() ? QDir(entry).removeRecursively() : QFile::remove(entry);
    return removed && QFile::link(target, entry);
}

// Moves a folder of the project outside and leaves a link to it in its place.
bool moveOutAndLink(const QString &entry, const QString &target)
{
    return QDir().rename(entry, target) && QFile::link(target, entry);
}

// Closes the open project when it goes.
struct ClosedAtEnd
{
    ~ClosedAtEnd() { ProjectProxyGlobal::instance()->closeProject(); }
};

struct Outcome
{
    bool success = false;
    QString error;
    QString warning;
};

// A publication of the open project as the tool bar runs it.
Outcome publish(int generationType)
{
    ScriptedMessageBoxes boxes;
    WebSynchroWorkerDialog dialog;
    InfoProcessingWebSynchro infos;
    infos.generationType = generationType;
    dialog.setInfos(infos);
    dialog.exec();
    return {dialog.isSuccess(), dialog.errorMessage(), dialog.warningMessage()};
}

} // namespace

Q_DECLARE_METATYPE(Change)

// A project folder received from someone (copied, unpacked by another tool,
// cloned) may hold links to any file of the receiver, or a pipe. Opened and
// published as the tool bar publishes it, into a local folder, by FTP to a
// real server on 127.0.0.1 and in the preview served over loopback, no byte
// of what such an entry leads to reaches a site or the server, nothing
// waits on a pipe, and the publication's warnings name each file left out
// once. A link that stays inside the project folder is followed.
class TestReceivedProjectLinks : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mSender;
    FtpTestServer mServer;
    // The gallery's picture, relative to the project folder.
    QString mGalleryPicture;
    int mRow = 0;

    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    QString senderFolder() const { return projectFolder(mSender); }

    // What is wrong with a run's outcome: it must succeed, and its warnings
    // name the file left out once (nothing of it when none is). Empty when
    // all is well.
    static QString faultOf(const Outcome &outcome, const QString &leftOut)
    {
        if (!outcome.success)
            return QStringLiteral("failed: ") + outcome.error;
        const bool told = outcome.warning.contains(QStringLiteral("left out of the site"));
        const int named = outcome.warning.count(leftOut);
        if (leftOut.isEmpty() ? told : (!told || named != 1))
            return QStringLiteral("warnings: ") + outcome.warning;
        return QString();
    }

private slots:
    void initTestCase();
    void whatLeadsOutOfTheProjectNeverReachesASite_data();
    void whatLeadsOutOfTheProjectNeverReachesASite();
};

// The sender's project: the fixture with a gallery of one picture on the
// home page, saved and closed as a folder ready to be sent.
void TestReceivedProjectLinks::initTestCase()
{
    QString error;
    QVERIFY2(mServer.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mSender.path()));
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), senderFolder(),
                                                         &error),
             qPrintable(error));
    BasePage *home = project()->findBasePage(HOME_PAGE);
    QVERIFY(home && !home->pageData()->items().isEmpty());
    // The home page's picture offers the price list for download: a file
    // no component uses leaves the project when it closes.
    auto *picture = dynamic_cast<DataItemImage *>(home->pageData()->items().first());
    QVERIFY(picture);
    auto *download = new EntityLinkFile;
    download->file().setUuidRes(FILE_UID);
    picture->link().setType(LINK_FILE);
    picture->link().setTarget(download);
    auto *gallery = new DataItemGallery;
    gallery->fromString(QString::fromUtf8(gallery->defaultContent(LangKey())));
    for (const ScreenResponsive &screen : project()->projectData().respScreenSettings().workScreens()) {
        DataResponsiveComp *record = gallery->responsiveComp(ScreenKey(screen, true));
        record->geometry().setSize(QSize(300, 100));
        record->geometry().setPos(QPointF(150, 900));
    }
    DataItemSlideshowEntry entry;
    entry.setUuid(QStringLiteral("frame"));
    gallery->source().entries().append(entry);
    home->pageData()->items().append(gallery);
    mGalleryPicture = QStringLiteral("photos/") + gallery->collectionUuid() + QStringLiteral("/frame");
    QVERIFY(QDir().mkpath(QFileInfo(senderFolder() + mGalleryPicture).path()));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")), senderFolder() + mGalleryPicture));
    home->setModified();
    QVERIFY(project()->save());
    ProjectProxyGlobal::instance()->closeProject();
}

void TestReceivedProjectLinks::whatLeadsOutOfTheProjectNeverReachesASite_data()
{
    QTest::addColumn<Change>("change");
    // What the warnings say once of what was left out; empty when nothing is.
    QTest::addColumn<QString>("leftOut");
    // Whether the stored file "price list.txt" is published, and its content then.
    QTest::addColumn<QByteArray>("publishedFile");

    const QByteArray priceList =
        fileContent(QFINDTESTDATA("../data/projects/e2e_site/resources/" + FILE_UID));
    QTest::newRow("a project file linked to a private key")
        << Change([](const QString &project, const QString &outside) {
               return FileUtils::writeFileContent(outside + "id_rsa", SECRET) &&
                      replaceByLink(project + "resources/" + FILE_UID, outside + "id_rsa");
           })
        << "\"price list.txt\"" << QByteArray();
    QTest::newRow("a picture linked to a picture outside")
        << Change([](const QString &project, const QString &outside) {
               return writeSecretPicture(outside + "private.png") &&
                      replaceByLink(project + "resources/" + PICTURE_UID, outside + "private.png");
           })
        << "\"harbour.png\"" << priceList;
    QTest::newRow("a gallery picture linked to a picture outside")
        << Change([this](const QString &project, const QString &outside) {
               return writeSecretPicture(outside + "private.png") &&
                      replaceByLink(project + mGalleryPicture, outside + "private.png");
           })
        << '"' + mGalleryPicture + '"' << priceList;
    QTest::newRow("the photos folder linked to a folder outside")
        << Change([this](const QString &project, const QString &outside) {
               return moveOutAndLink(project + "photos", outside + "photos") &&
                      writeSecretPicture(project + mGalleryPicture);
           })
        << '"' + mGalleryPicture + '"' << priceList;
    // Its index, read through the link, is refused with the project: no
    // resource is known, none is published, and the warnings say why.
    QTest::newRow("the resources folder linked to a folder outside")
        << Change([](const QString &project, const QString &outside) {
               return moveOutAndLink(project + "resources", outside + "resources") &&
                      FileUtils::writeFileContent(project + "resources/" + FILE_UID, SECRET);
           })
        << "resources.xml leads out of the folder" << QByteArray();
    QTest::newRow("a project file that is a named pipe")
        << Change([](const QString &project, const QString &) {
               return QFile::remove(project + "resources/" + FILE_UID) &&
                      makeNamedPipe(project + "resources/" + FILE_UID);
           })
        << "\"price list.txt\"" << QByteArray();
    QTest::newRow("a link to a file of the project is followed")
        << Change([](const QString &project, const QString &) {
               return QDir().rename(project + "resources/" + FILE_UID, project + "price list.txt") &&
                      QFile::link(project + "price list.txt", project + "resources/" + FILE_UID);
           })
        << QString() << priceList;
}

void TestReceivedProjectLinks::whatLeadsOutOfTheProjectNeverReachesASite()
{
    QFETCH(Change, change);
    QFETCH(QString, leftOut);
    QFETCH(QByteArray, publishedFile);
    // The folder as received, with a folder of the receiver's own beside it.
    QTemporaryDir receiver;
    const QString received = receiver.filePath(QStringLiteral("received")) + QLatin1Char('/');
    const QString outside = receiver.filePath(QStringLiteral("home")) + QLatin1Char('/');
    const QString local = receiver.filePath(QStringLiteral("site")) + QLatin1Char('/');
    QVERIFY(FileUtils::copyDir(senderFolder(), received));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(change(received, outside));

    // Closed before its folder goes, whatever the outcome.
    const ClosedAtEnd closed;
    QString error;
    {
        ScriptedMessageBoxes loadWarnings;
        QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), received,
                                                             &error),
                 qPrintable(error));
    }
    QVERIFY(project());
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local);
    const QString remote = QStringLiteral("row%1").arg(++mRow);
    QVERIFY(mServer.serve(publication.serverSettings(), remote));

    QString fault = faultOf(publish(3), leftOut);
    QVERIFY2(fault.isEmpty(), qPrintable("local publication " + fault));
    const QString localSite = project()->generationFolderPath(3);
    QCOMPARE(filesHolding(localSite, SECRET), QStringList());
    QCOMPARE(fileContent(localSite + PUBLISHED_FILE), publishedFile);

    // The FTP site shares the local publication's change log: one of them at a time.
    project()->clearPublishedFiles(ServerRecord::Forget);
    fault = faultOf(publish(2), leftOut);
    QVERIFY2(fault.isEmpty(), qPrintable("FTP publication " + fault));
    const QString server = mServer.root() + QLatin1Char('/') + remote + QLatin1Char('/');
    QVERIFY(QFileInfo::exists(server + "fr/index.html"));
    QCOMPARE(filesHolding(server, SECRET), QStringList());
    QCOMPARE(fileContent(server + PUBLISHED_FILE), publishedFile);

    fault = faultOf(publish(1), leftOut);
    QVERIFY2(fault.isEmpty(), qPrintable("preview " + fault));
    const QString preview = project()->generationFolderPath(1);
    QCOMPARE(filesHolding(preview, SECRET), QStringList());
    MiniHttpServer previewServer;
    if (!previewServer.startServer(preview))
        QSKIP("no port of the preview server's range is free");
    const HttpAnswer file = httpGet(previewServer.serverUrl() + PUBLISHED_FILE);
    QCOMPARE(file.status, publishedFile.isEmpty() ? 404 : 200);
    QVERIFY(publishedFile.isEmpty() ? !file.body.contains(SECRET) : file.body == publishedFile);
    // Every address the home page loads answers without the secret.
    static const QRegularExpression address(QStringLiteral("(?:src|href)=\"\\.\\./([^\"?#]+)"));
    const QString page = QString::fromUtf8(fileContent(preview + "fr/index.html"));
    QRegularExpressionMatchIterator addresses = address.globalMatch(page);
    int asked = 0;
    while (addresses.hasNext()) {
        const QString path = addresses.next().captured(1);
        const HttpAnswer answer = httpGet(previewServer.serverUrl() + path);
        QVERIFY2(!answer.body.contains(SECRET), qPrintable(path));
        ++asked;
    }
    QVERIFY(asked > 5);
}

EDITOR_TEST_MAIN(TestReceivedProjectLinks)

#include "tst_receivedprojectlinks.moc"
