#include "AppTestMain.h"
#include "LocalPublicationFixture.h"
#include "MIGRATION_PROJETCS/ZQ4/InfoMigrationZq4WorkerDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4Worker.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

// The hand-made ZQ4 site holding every kind of old component, migrated by
// the real job, published to a local folder and loaded page by page in
// headless Chromium: no page has a problem (console error, failed request
// for its own files), the migrated HTML code stays switched off.
class TestZq4MigrationBrowser : public QObject
{
    Q_OBJECT

private slots:
    void migratedPagesLoadCleanly();
};

void TestZq4MigrationBrowser::migratedPagesLoadCleanly()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir work;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/zq4/components/Site"), work.path() + "/Site"));
    // An album entry whose picture was not copied keeps its place and has no
    // file on the site: the site here leaves out the album's broken pictures.
    const QString album = work.path() + "/Site/web_pages/album.wpml";
    QString content = QString::fromUtf8(fileContent(album));
    for (const char *broken : {"missing.jpg", "../x.jpg"})
        content.remove(QStringLiteral("<OBJECT><img_name val=\"%1\"/></OBJECT>").arg(QLatin1String(broken)));
    QVERIFY(writeFile(album, content.toUtf8()));
    InfoMigrationZq4WorkerDialog infos;
    infos.sourceFolder = work.path() + "/Site/";
    infos.destinationFolder = work.path() + "/Migrated/";
    QVariantMap job{{QStringLiteral("infos"), QVariant::fromValue(infos)}};
    migrationZq4Worker(job);
    QVERIFY2(job.value("success").toBool(), qPrintable(job.value("error_message").toString()));

    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(infos.destinationFolder, projectDir, local.path());
    QVERIFY(project);
    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    QStringList urls;
    for (const QString lang : {"en", "fr"}) {
        const QDir folder(QDir(site).filePath(lang));
        for (const QString &file : folder.entryList({"*.html", "*.php"}, QDir::Files))
            urls << server.url(lang + QLatin1Char('/') + file);
    }
    // The ten pages of the site in both languages.
    QCOMPARE(urls.size(), 20);
    // One browser loads them all; the server stops when its log is not read.
    const PageScriptRun run =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("migrated_page.js"), urls.first(),
                      urls.mid(1), [&server]() { server.takeLog(); });
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    const QJsonArray pages = run.result.value("pages").toArray();
    QCOMPARE(pages.size(), urls.size());
    for (const QJsonValue &value : pages) {
        const QJsonObject page = value.toObject();
        const QByteArray described = QJsonDocument(page).toJson(QJsonDocument::Compact);
        QVERIFY2(page.value("problems").toArray().isEmpty(), described.constData());
        QVERIFY2(page.value("title").toString() != QLatin1String("run"), described.constData());
        QVERIFY2(page.value("components").toInt() > 0, described.constData());
    }
}

APP_TEST_MAIN(TestZq4MigrationBrowser)
#include "tst_zq4migrationbrowser.moc"
