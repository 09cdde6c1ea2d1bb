/*
 * Publishes one edited site, then measures it in a browser at several window widths. The setup
 * edits a fixture project through the real editor widgets, checks the stored style, saves the page
 * and publishes it. Each data row then serves that same output, runs a page script at its own
 * width and compares the rendered font size. The rows share the site folder and home page path
 * that the setup stores, so they cannot run without it.
 */
#include "ComboBoxChoice.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "EditorTestMain.h"
#include "EditorWindowOver.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "ProbedSmartText.h"
#include "Project/Page.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SmartTextEditToolBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>

namespace {

// Both the language the text is added in and the folder of the published home page,
// "fr/index.html".
const QString LANG = QStringLiteral("fr");
const ScreenResponsive PHONE(QStringLiteral("320"));
const ScreenResponsive DESKTOP(QStringLiteral("960"));
const QString PROBE = QStringLiteral("sized");

} // namespace

// A smart text 32 px high on every screen, made 24 px high on the phone in
// the text's tool box as the user does, then published to a local folder and
// shown in headless Chromium: the phone's width shows 24 px, the desktop's
// and the wide virtual screen's (derived from the desktop) still 32 px.
class TestSmartTextSizeBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Declared before mProject, so destroyed after it: the folders outlast the project that uses
    // them, and the published files last through every row.
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    QString mSite;
    QString mHomePath;

private slots:
    void initTestCase();
    void sizeSetOnThePhoneStaysOnThePhone_data();
    void sizeSetOnThePhoneStaysOnThePhone();
};

// Qt Test runs this once before the rows and skips them if a check here fails.
void TestSmartTextSizeBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Page *home = mProject->homePage();
    DataItemSmartText *text =
        addProbedSmartText(mProject.get(), home->pageData(), PROBE, QRect(50, 40, 300, 120), LANG,
                           QStringLiteral("<p>A title</p>"));
    // Set without a screen key, so phone and desktop both start from 32.
    SmtStyleText style;
    style.setFontSize(32);
    text->textContainer().block(0).styleWrapper().setLocalStyle(style);

    {
        EditorWindowOver editor(mProject.get());
        // Done before the tab opens, so that the size chosen below is recorded for the phone.
        ScreenRespManager::instance()->changeScreen(PHONE);
        auto *sheet = editor.tabOf<SheetSmartTextMainWidget>(home, text);
        QVERIFY(sheet);
        sheet->onClickEditText();
        SmartTextEditToolBox *box = sheet->toolbox();
        QVERIFY(box);
        auto *size = box->findChild<QComboBox *>(QStringLiteral("combo_font_size"));
        QVERIFY(size);
        // Shows that the phone starts at 32, which makes 24 a real change.
        QCOMPARE(size->currentData(), QVariant(32));
        auto *here = box->findChild<QGroupBox *>(QStringLiteral("group_this_screen"));
        QVERIFY(here && here->isAncestorOf(size));
        QCOMPARE(here->title(), QStringLiteral("Only on screen 320"));
        chooseComboEntry(size, 24);

        // The change and the new screen rebuild the inspector, which reopens the tool box.
        ScreenRespManager::instance()->changeScreen(DESKTOP);
        // Fetched again, since the earlier sheet and box pointers may not survive the rebuild.
        sheet = editor.shownTab<SheetSmartTextMainWidget>();
        QVERIFY(sheet && sheet->toolbox());
        box = sheet->toolbox();
        QCOMPARE(box->findChild<QGroupBox *>(QStringLiteral("group_this_screen"))->title(),
                 QStringLiteral("Only on screen 960"));
        QCOMPARE(box->findChild<QComboBox *>(QStringLiteral("combo_font_size"))->currentData(), QVariant(32));
        box->closeToolbox();
    }
    // As the tool box left it in the page.
    auto *edited = dynamic_cast<DataItemSmartText *>(home->pageData()->items().last());
    // The lookup takes the page's last item, so nothing may be added after the probed text.
    QVERIFY(edited);
    const SmtStyleText &kept = edited->textContainer().block(0).styleWrapper().localStyle();
    // Checked before publishing, which tells an editing failure from a publishing one.
    QCOMPARE(kept.fontSize(PHONE.key()), 24);
    QCOMPARE(kept.fontSize(DESKTOP.key()), 32);

    home->setModified();
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    mSite = publishLocalSite(mProject.get());
    QVERIFY(!mSite.isEmpty());
    mHomePath = LANG + QStringLiteral("/index.html");
    QVERIFY(QFileInfo::exists(QDir(mSite).filePath(mHomePath)));
}

void TestSmartTextSizeBrowser::sizeSetOnThePhoneStaysOnThePhone_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fontSize");
    // Widths are the window's, not screen keys: 375 lies between 320 and 960 and must get the
    // phone's style.
    QTest::newRow("phone, 375 px") << 375 << "24px";
    QTest::newRow("desktop, 1280 px") << 1280 << "32px";
    QTest::newRow("wide screen derived from the desktop, 1500 px") << 1500 << "32px";
}

void TestSmartTextSizeBrowser::sizeSetOnThePhoneStaysOnThePhone()
{
    QFETCH(int, width);
    QFETCH(QString, fontSize);
    PhpServer server(mSite);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("smarttext_page.js"),
                      server.url(mHomePath), {QString::number(width)});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QJsonObject text = page.result.value("texts").toObject().value(PROBE).toObject();
    // A missing probe yields an empty object through the chained lookups; stopping here prints the
    // script's output instead of comparing an empty size.
    QVERIFY2(!text.isEmpty(), page.output.constData());
    QCOMPARE(text.value("blockFontSize").toString(), fontSize);
}

EDITOR_TEST_MAIN(TestSmartTextSizeBrowser)
#include "tst_smarttextsizebrowser.moc"
