/*
 * Checks a slideshow from project to browser in one pass: pictures are generated and attached, the
 * page is saved and published, the rendition files are measured on disk, and the served site is
 * loaded by a script that reports for two window widths. The file checks come before the browser
 * part, so a wrong rendition is told apart from a wrong choice of rendition.
 */
#include "../slideshow/SlideShowSite.h"
#include "AppTestMain.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// A slideshow of three pictures on the home page of the fixture site
// (screens 320 and 960; a 400 x 225 box on 960, 160 x 90 on 320, pictures
// covering the box, controls shown), saved and published to a local folder,
// then loaded in headless Chromium at two window widths: the carousel runs
// with its three slides and shows the rendition of the window's screen.
class TestSlideShowBrowser : public QObject
{
    Q_OBJECT

private slots:
    void carouselShowsTheScreensRenditions();
};

void TestSlideShowBrowser::carouselShowsTheScreensRenditions()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir sources;
    // Declared after the temporary folders, so the project is destroyed before they are.
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960", "320"});
    DataItemSlideShow *slideshow =
        placeSlideShow(project.get(), QStringLiteral("coll1"),
                       {{"960", QRect(10, 400, 400, 225)}, {"320", QRect(10, 400, 160, 90)}});
    slideshow->setDisplay(DataItemSlideShow::Display::Cover);
    slideshow->setNavbarShown(true);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < colors.size(); ++i) {
        // A square source cannot cover a 16:9 box without losing some height, so each rendition
        // has to be cropped: 1000 x 1000 becomes 800 x 450 for the 400 x 225 box.
        const QString picture =
            makeJpeg(sources, QStringLiteral("p%1.jpg").arg(i), QSize(1000, 1000), colors.at(i));
        QVERIFY(addSlideShowPicture(project.get(), slideshow, QStringLiteral("pic%1").arg(i), picture));
    }
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    // Twice the displayed size, cropped to the box.
    for (int i = 0; i < colors.size(); ++i) {
        QCOMPARE(identifyPicture(
                     site + QStringLiteral("trvo_res/imgcoll/coll1/400_400_087400225_pic%1.jpg").arg(i),
                     QStringLiteral("%wx%h")),
                 QStringLiteral("800x450"));
        QCOMPARE(
            identifyPicture(site + QStringLiteral("trvo_res/imgcoll/coll1/160_160_03516090_pic%1.jpg").arg(i),
                            QStringLiteral("%wx%h")),
            QStringLiteral("320x180"));
    }

    // Stays in scope until the script has finished, since the page is fetched from it.
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("slideshow_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {QStringLiteral("1000,320")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    // Window width to expected first picture: 1000 is at least 960 and takes the 400 px rendition,
    // 320 takes the 160 px one.
    const QMap<int, QString> renditions{
        {1000, QStringLiteral("/trvo_res/imgcoll/coll1/400_400_087400225_pic0.jpg")},
        {320, QStringLiteral("/trvo_res/imgcoll/coll1/160_160_03516090_pic0.jpg")}};
    for (auto it = renditions.begin(); it != renditions.end(); ++it) {
        const QJsonObject shown = result.value(QString::number(it.key())).toObject();
        QVERIFY2(shown.value("slides").toInt() == 3, output.constData());
        // The reported address may carry the server's host and port in front, so its end is
        // compared.
        QVERIFY2(shown.value("src").toString().endsWith(it.value()), output.constData());
        // Split into whole names so that a longer class containing one of these does not match.
        const QStringList classes = shown.value("classes").toString().split(QLatin1Char(' '));
        QVERIFY2(classes.contains(QStringLiteral("blueimp-gallery-controls")), output.constData());
        QVERIFY2(classes.contains(QStringLiteral("blueimp-gallery-display")), output.constData());
    }
}

APP_TEST_MAIN(TestSlideShowBrowser)
#include "tst_slideshowbrowser.moc"
