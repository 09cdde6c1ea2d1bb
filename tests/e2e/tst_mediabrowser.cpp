#include "../generation/MediaSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString EMBED = QStringLiteral("//www.youtube.com/embed/dQw4w9WgXcQ?t=5");

// A file of the name with a little content, imported into the project; its uid.
QString importMediaFile(Project *project, const QTemporaryDir &sources, const QString &name)
{
    QFile file(sources.filePath(name));
    // Content of its own: the import keeps one copy of equal files.
    if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) != name.toUtf8().size())
        return QString();
    file.close();
    return project->resourcesHandler()->add(RefResourceFileEntry::TYPE_FILE, file.fileName(), {}).uid();
}

} // namespace

// A colour zone with a picture in parallax, an audio player, an online video
// and a video of project files on the home page of the fixture site,
// published to a local folder and loaded in headless Chromium with every
// outside host unresolvable: the parallax library shows the picture, the
// player library dresses the audio player from the site's own files, the
// frame and the video sources are written as the components hold them, and
// the page has no error.
class TestMediaBrowser : public QObject
{
    Q_OBJECT

private slots:
    void mediaComponentsRunInTheBrowser();
};

void TestMediaBrowser::mediaComponentsRunInTheBrowser()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir sources;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});

    const QString picture = sources.filePath(QStringLiteral("frame.jpg"));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")), picture));
    auto *zone = placeComponent<DataItemColor>(project.get(), {{"960", QRect(10, 100, 600, 300)}});
    zone->setFillType(DataItemColor::FillType::Image);
    zone->image().setUuidRes(
        project->resourcesHandler()->add(RefResourceFileEntry::TYPE_IMAGE, picture, {}).uid());
    zone->parallax().setEnabled(true);
    zone->parallax().setSpeed(int(ParallaxProperty::Speed::Slow));

    auto *audio = placeComponent<DataItemAudio>(project.get(), {{"960", QRect(10, 450, 400, 60)}});
    audio->fileSource().setUuidRes(importMediaFile(project.get(), sources, QStringLiteral("song.mp3")));

    auto *online = placeComponent<DataItemVideo>(project.get(), {{"960", QRect(10, 550, 400, 250)}});
    online->videoProperties().htmlCode().setCode(QString(),
                                                 QStringLiteral("https://youtu.be/dQw4w9WgXcQ?t=5"));

    auto *files = placeComponent<DataItemVideo>(project.get(), {{"960", QRect(450, 550, 400, 250)}});
    files->videoProperties().setKind(DataVideoProperties::VideoKind::Files);
    for (const QString name : {"movie.mp4", "clip.mov"}) {
        WebFileSource file;
        file.setUuidRes(importMediaFile(project.get(), sources, name));
        files->videoProperties().files().append(file);
    }
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("media_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {QStringLiteral("1200")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());

    // The picture of the parallax block, 600 x 300 covered at double size.
    const QJsonArray parallax = result.value("parallax").toArray();
    QCOMPARE(parallax.size(), 1);
    const QString mediapath = parallax.at(0).toObject().value("mediapath").toString();
    QCOMPARE(mediapath, QStringLiteral("../trvo_res/Images/0-1200-frame.jpg"));
    QVERIFY2(parallax.at(0)
                 .toObject()
                 .value("background")
                 .toString()
                 .contains(QLatin1String("/trvo_res/Images/0-1200-frame.jpg")),
             output.constData());
    bool pictureLoaded = false;
    for (const QJsonValue &loaded : result.value("loaded").toArray())
        pictureLoaded =
            pictureLoaded || loaded.toString().endsWith(QLatin1String("/trvo_res/Images/0-1200-frame.jpg"));
    QVERIFY2(pictureLoaded, output.constData());

    QCOMPARE(result.value("plyr").toInt(), 1);
    QCOMPARE(result.value("frames").toArray(), QJsonArray{EMBED});
    QCOMPARE(result.value("sources").toArray(),
             (QJsonArray{QJsonArray{QJsonArray{"../trvo_res/Files/movie.mp4", "video/mp4"}}}));
    // Only the frame of the online video the user chose reaches out.
    for (const QJsonValue &outside : result.value("outside").toArray())
        QVERIFY2(outside.toString().contains(EMBED), output.constData());
}

APP_TEST_MAIN(TestMediaBrowser)
#include "tst_mediabrowser.moc"
