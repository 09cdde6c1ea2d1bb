/*
 * Builds a gallery in memory, publishes its page and checks what a browser makes of it. The single
 * test fills the gallery with copied picture files and captions, saves the home page, publishes
 * the site to a temporary folder and measures the large picture on disk. A PHP server then serves
 * that folder to a page script, whose JSON result is compared with the expected thumbnails and
 * viewer. The order matters: the page is saved before it is published, and the name of the large
 * file is asked for after publishing.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// A gallery of five pictures (300 x 100, thumbnails of 90) on the home page
// of the fixture site, saved and published to a local folder, then loaded
// in headless Chromium: the thumbnails that do not fit are hidden, and a
// click on the first opens the site's viewer on its large rendition with
// its caption.
class TestGalleryBrowser : public QObject
{
    Q_OBJECT

private slots:
    void aThumbnailOpensTheViewer();
};

void TestGalleryBrowser::aThumbnailOpensTheViewer()
{
    // Checked first, so that a machine without the node module stops here with a hint instead of
    // failing later in the browser step.
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // Locals are destroyed in reverse order, so the project declared below goes away while both
    // temporary folders still exist.
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"320"});

    auto *gallery = new DataItemGallery;
    LangKey key;
    QVERIFY(gallery->fromString(QString::fromUtf8(gallery->defaultContent(key))));
    DataResponsiveComp *record =
        gallery->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("320")), true));
    // The width decides which thumbnails show: three of 90 take 270 of the 300 pixels, and a
    // fourth would need 360. The test therefore expects three visible and two hidden.
    record->geometry().setSize(QSize(300, 100));
    record->geometry().setPos(QPointF(160, 300));
    const QString folder =
        project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    const QStringList fixtures{"frame-1000x500.jpg", "square-900x900.jpg", "small-200x100.jpg",
                               "wide-2000x100.jpg", "alpha-100x80.png"};
    for (int i = 0; i < fixtures.size(); ++i) {
        DataItemSlideshowEntry entry;
        // The uuid must exist before the copy, because it is the picture's file name in the
        // collection folder, without an extension.
        entry.ensureUuid();
        QVERIFY(QFile::copy(picturePath(fixtures.at(i)), folder + entry.uuid()));
        SmtTextContainerData &text = entry.text();
        text.appendBlock(SmtTextBlockData());
        text.appendBlock(SmtTextBlockData());
        // The tag characters are part of the plain text. They must reach the viewer's caption as
        // typed, not as italics, which the caption check below relies on.
        text.block(0).datas().setPlainText(QStringLiteral("fr"), QStringLiteral("Photo %1 <i>").arg(i));
        text.block(1).datas().setPlainText(QStringLiteral("fr"), QStringLiteral("Légende %1").arg(i));
        gallery->source().entries().append(entry);
    }
    gallery->renewCollectionUpdateId();
    gallery->renewBigPhotosUpdateId();
    project->homePage()->pageData()->items().append(gallery);
    project->homePage()->setModified();
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    // The first entry is frame-1000x500.jpg, the picture behind the thumbnail that is clicked. Its
    // large rendition keeps the full 1000 x 500.
    const QString large =
        gallery->bigImagesUsage().entries().first().publishedFileName(gallery->bigImagesUsage());
    QCOMPARE(identifyPicture(site + large, QStringLiteral("%w %h")), QStringLiteral("1000 500"));

    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("gallery_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {QStringLiteral("320")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QStringList thumbs;
    // The states are compared in the order the script returns them, so a hidden thumbnail ahead of
    // a visible one fails too.
    for (const QJsonValue &value : result.value("thumbs").toArray())
        thumbs << value.toString();
    QCOMPARE(thumbs, (QStringList{"visible", "visible", "visible", "hidden", "hidden"}));
    const QJsonObject viewer = result.value("viewer").toObject();
    QVERIFY2(viewer.value("shown").toBool(), output.constData());
    // The slash before the name makes the whole file name match, not just the end of a longer one.
    QVERIFY2(viewer.value("image").toString().endsWith(QLatin1Char('/') + large), output.constData());
    QCOMPARE(viewer.value("natural").toArray(), (QJsonArray{1000, 500}));
    QVERIFY2(viewer.value("caption").toString().contains(QStringLiteral("Photo 0 <i>")), output.constData());
    QVERIFY2(viewer.value("caption").toString().contains(QStringLiteral("Légende 0")), output.constData());
}

APP_TEST_MAIN(TestGalleryBrowser)
#include "tst_gallerybrowser.moc"
