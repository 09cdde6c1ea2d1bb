/*
 * Publishes a page with three icons and checks in a browser that each one is really drawn, and
 * from which font files. The test places the icons, saves the home page, publishes it and serves
 * the folder through PHP. The page script returns JSON with the problems, the outside requests,
 * the computed style of each icon and the addresses of the fonts. The checks go from the icons
 * themselves to the files behind them.
 */
#include "../generation/MediaSite.h"
#include "AppTestMain.h"
#include "ComponentItems/IconFa/DataItemIconFa.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

// Three icons, one of each style, on the home page of the fixture site,
// published to a local folder and loaded in headless Chromium with every
// outside host unresolvable: each icon is drawn by the icon set's own web
// fonts, which the site carries, and the page has no error.
class TestIconBrowser : public QObject
{
    Q_OBJECT

private slots:
    void iconsAreDrawnWithTheSitesOwnFonts();
};

void TestIconBrowser::iconsAreDrawnWithTheSitesOwnFonts()
{
    // Without the node module no browser can be driven, so the test ends here with the command
    // that installs it.
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});
    const QList<QPair<QString, QString>> icons{
        {"smile", "regular"}, {"camera", "solid"}, {"facebook", "brands"}};
    // Boxes are 100 wide and start 150 apart, at 10, 160 and 310. They leave gaps of 50 and end at
    // 410, well inside the 960 screen.
    int left = 10;
    for (const auto &choice : icons) {
        auto *icon = placeComponent<DataItemIconFa>(project.get(), {{"960", QRect(left, 100, 100, 100)}});
        // The key names the icon and the sub key its style. The style decides the class prefix
        // checked below: regular gives far, solid gives fas and brands gives fab.
        icon->icon().setKey(choice.first);
        icon->icon().setSubKey(choice.second);
        left += 150;
    }
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("icon_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {QStringLiteral("1200")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());

    QStringList classes;
    for (const QJsonValue &value : result.value("icons").toArray()) {
        const QJsonObject icon = value.toObject();
        classes << icon.value("classes").toString();
        const QString family = icon.value("family").toString();
        // Regular and solid icons share one font family, and brands have their own. The quotes
        // belong to the expected value. For example, "fab fa-facebook" must report the Brands
        // family and "far fa-smile" the Free one.
        const QString expected = icon.value("classes").toString().startsWith(QLatin1String("fab "))
                                     ? QStringLiteral("\"Font Awesome 5 Brands\"")
                                     : QStringLiteral("\"Font Awesome 5 Free\"");
        QVERIFY2(family == expected, output.constData());
        // A content of "none" would mean that no glyph is generated, and a width of zero that
        // nothing is visible, even with the right family name.
        QVERIFY2(icon.value("content").toString() != QLatin1String("none"), output.constData());
        QVERIFY2(icon.value("width").toDouble() > 0, output.constData());
    }
    // This also covers an empty icon list, for which the loop above would check nothing. The order
    // is that of placement.
    QCOMPARE(classes, (QStringList{"far fa-smile", "fas fa-camera", "fab fa-facebook"}));
    // The fonts come from the site's copy of the icon set.
    QStringList fonts;
    // The path leaves out any query string, and its last section is the bare file name.
    for (const QJsonValue &font : result.value("fonts").toArray())
        fonts << QUrl(font.toString()).path().section(QLatin1Char('/'), -1);
    // Each style needs its own font file, so all three must have been loaded. Further fonts in the
    // list do not fail this check.
    for (const QString font : {"fa-regular-400.woff2", "fa-solid-900.woff2", "fa-brands-400.woff2"})
        QVERIFY2(fonts.contains(font), output.constData());
    for (const QJsonValue &font : result.value("fonts").toArray())
        QVERIFY2(font.toString().contains(QLatin1String("/trvo_res/libs/fontawesome/webfonts/")),
                 output.constData());
}

APP_TEST_MAIN(TestIconBrowser)
#include "tst_iconbrowser.moc"
