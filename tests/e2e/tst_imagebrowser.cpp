/*
 * Publishes one picture with a different box on each of three screens, then checks the files
 * written and what the browser picks. The test adds a copied picture to the project's resources,
 * places it by its uid, saves and publishes. It first measures the renditions on disk, then serves
 * the site and has a page script report the image at each window width. The box widths 300, 700
 * and 900 tie the two halves together, since they appear in the file names and in the expected
 * layout.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/ImageParametersAppSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// An image placed on the home page of the fixture site (screens 320, 768 and
// 1920, one box per screen, double density), saved and published to a local folder, then
// loaded in headless Chromium at three window widths: each width shows the
// rendition of its screen, placed in its box, and every rendition is on disk
// at its size and twice its size.
class TestImageBrowser : public QObject
{
    Q_OBJECT

private slots:
    void eachScreenShowsItsRendition();
};

void TestImageBrowser::eachScreenShowsItsRendition()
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
    setWorkScreens(project.get(), {"1920", "768", "320"});
    // The copy's name matters: it comes back at the end of each published file name, as in
    // 0-300-square.png.
    const QString picture = sources.filePath(QStringLiteral("square.png"));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("huge-6000x6000.png")), picture));
    const QString uid = project->resourcesHandler()->add(RefResourceFileEntry::TYPE_IMAGE, picture, {}).uid();
    QVERIFY(!uid.isEmpty());
    DataItemImage *image = placeImage(project.get(), uid,
                                      {{"320", QRect(10, 400, 300, 400)},
                                       {"768", QRect(10, 400, 700, 800)},
                                       {"1920", QRect(10, 400, 900, 1000)}});
    image->setDoubleDensity(true);
    // The page script finds the image by this title, which its selector expects as the alt text of
    // the French page.
    image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("Bande"));
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    // Six files are expected, two for each box width. For 300 they are 0-300-square.png, 300
    // pixels wide, and 0-300-x2-square.png, 600 wide. The largest, 1800, is still far below the
    // 6000 of the source.
    for (int width : {300, 700, 900}) {
        for (int density : {1, 2}) {
            const QString name = density == 1
                                     ? QStringLiteral("trvo_res/Images/0-%1-square.png").arg(width)
                                     : QStringLiteral("trvo_res/Images/0-%1-x2-square.png").arg(width);
            QCOMPARE(identifyPicture(site + name, QStringLiteral("%w")), QString::number(width * density));
        }
    }

    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("image_page.js"),
                      server.url(QStringLiteral("fr/index.html")),
                      {QStringLiteral("img.trvo-img-picture[alt=Bande]"), QStringLiteral("320,1000,2000")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());

    // What one window width must show: the width of the chosen rendition, and the picture's place
    // and size in its box as CSS lengths.
    struct Expected
    {
        int viewport;
        int width;
        QStringList box;
    };
    // A square picture contained in boxes 100 pixels taller than wide,
    // centred vertically.
    const QList<Expected> expected{{320, 300, {"0px", "50px", "300px", "300px"}},
                                   {1000, 700, {"0px", "50px", "700px", "700px"}},
                                   {2000, 900, {"0px", "50px", "900px", "900px"}}};
    for (const Expected &e : expected) {
        // A width absent from the result gives an empty object, so the address check below fails
        // instead of passing unnoticed.
        const QJsonObject shown = result.value(QString::number(e.viewport)).toObject();
        // The end of the address is compared, as the server's own address comes before it. The
        // plain file is expected here, not the x2 one.
        QVERIFY2(shown.value("currentSrc")
                     .toString()
                     .endsWith(QStringLiteral("/trvo_res/Images/0-%1-square.png").arg(e.width)),
                 output.constData());
        QVERIFY2(shown.value("complete").toBool(), output.constData());
        QStringList box;
        for (const QJsonValue &value : shown.value("box").toArray())
            box << value.toString();
        QCOMPARE(box, e.box);
    }
}

APP_TEST_MAIN(TestImageBrowser)
#include "tst_imagebrowser.moc"
