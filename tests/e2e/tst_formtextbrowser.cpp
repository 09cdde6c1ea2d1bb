/*
 * Checks a one-line and a multi-line form input in Chromium. The costly part happens once:
 * initTestCase builds, publishes and serves the site, runs a page script and keeps its result in
 * the members. The test slots then just read those members, one comparing each input with a row of
 * data, the other making sure that nothing unexpected was reported. If the setup fails, Qt Test
 * does not run the slots.
 */
#include "../generation/FormV2Site.h"
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "HTMLUtils.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString LANG = QStringLiteral("fr");
// Quote, angle bracket, ampersand and apostrophe, which must come back from the browser unchanged.
const QString HOSTILE = QStringLiteral("a\"b<c&'");

// Returns the first page with this label, or null, which the caller has to check.
BasePage *pageLabelled(Project *project, const QString &label)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == label)
            return page;
    }
    return nullptr;
}

} // namespace

// A published page with a form, a one-line and a multi-line input in
// headless Chromium: the inputs show in the form's default text style at
// their boxes' sizes, and hostile placeholders reach the browser as typed.
class TestFormTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inputsShowAsPlaced_data();
    void inputsShowAsPlaced();
    void nothingElseHappens();

private:
    // Filled by initTestCase and read by the test slots: the script's parsed result, its raw
    // output for failure messages, and the identifier both inputs must report as their form.
    QJsonObject mResult;
    QByteArray mOutput;
    QString mFormUid;
};

void TestFormTextBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    // The directories, the project and the server live until the end of this method; the slots
    // need nothing but the copied results.
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});
    project->langSettings().setMultilangEnabled(false);
    BasePage *homePage = pageLabelled(project.get(), "Home");
    QVERIFY(homePage);
    DataItemForm *form = placeOnPage(homePage, DataItemForm(), QRect(50, 400, 165, 28), LANG);
    QVERIFY(form);
    form->setUuidSendButton(HTMLUtils::formatCompliantFolder(form->getUID()));
    // Kept as a copy because the form is out of reach once this method returns.
    mFormUid = form->uuidSendButton();
    // The form is named on the prototype, before the input is placed; the text and the limit are
    // set afterwards on the placed input that placeOnPage() returns.
    DataItemFormV2_LineEdit lineEditPrototype;
    lineEditPrototype.setAssociatedFormUid(mFormUid);
    auto *lineEdit = placeOnPage(homePage, lineEditPrototype, QRect(50, 100, 220, 30), LANG);
    QVERIFY(lineEdit);
    lineEdit->placeholder().setPlainText(LANG, HOSTILE);
    lineEdit->setMaxChars(100);
    // From the palette: no form named, the page's first form.
    auto *textarea = placeOnPage(homePage, DataItemFormV2_InputLargeText(), QRect(50, 200, 150, 100), LANG);
    QVERIFY(textarea);
    // The closing tag would end the element early and start a script if it were written as markup.
    textarea->placeholder().setPlainText(LANG,
                                         HOSTILE + QStringLiteral("</textarea><script>alert(1)</script>"));
    textarea->setMaxChars(7000);
    // Switched off here and left at its default for the one-line input, so the rows cover both
    // values of "required".
    textarea->setMandatory(false);
    for (BasePage *page : project->basePages()) {
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("form_text_page.js"),
                      server.url(QStringLiteral("index.html")), {});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    mResult = page.result;
    mOutput = page.output;
}

void TestFormTextBrowser::inputsShowAsPlaced_data()
{
    // The key names the input's object in the script's result; the other columns hold what that
    // object must contain.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("type");
    QTest::newRow("one-line input from the form's tab") << "lineEdit"
                                                        << "220px"
                                                        << "30px" << HOSTILE << 100 << true << "text";
    // A textarea element reports "textarea" as its type, although it has no such attribute in
    // HTML.
    QTest::newRow("multi-line input from the palette")
        << "textarea"
        << "150px"
        << "100px" << HOSTILE + QStringLiteral("</textarea><script>alert(1)</script>") << 7000 << false
        << "textarea";
}

void TestFormTextBrowser::inputsShowAsPlaced()
{
    QFETCH(QString, key);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, placeholder);
    QFETCH(int, maxLength);
    QFETCH(bool, required);
    QFETCH(QString, type);
    // A key that is absent gives an empty object, so this check fails with the whole output
    // instead of a row of puzzling comparisons.
    const QJsonObject input = mResult.value(key).toObject();
    QVERIFY2(!input.isEmpty(), mOutput.constData());
    // The form's text style as a new form has it: 13 pixels, Arial.
    QCOMPARE(input.value("fontSize").toString(), QStringLiteral("13px"));
    QVERIFY2(input.value("fontFamily").toString().contains(QLatin1String("Arial")), mOutput.constData());
    // The sizes are those of the boxes given at placement, 220 x 30 and 150 x 100.
    QCOMPARE(input.value("width").toString(), width);
    QCOMPARE(input.value("height").toString(), height);
    QCOMPARE(input.value("placeholder").toString(), placeholder);
    QCOMPARE(input.value("maxLength").toInt(), maxLength);
    QCOMPARE(input.value("required").toBool(), required);
    QCOMPARE(input.value("type").toString(), type);
    // This holds for the multi-line input too, which was placed without naming a form.
    QCOMPARE(input.value("form").toString(), mFormUid);
    // The rest of the name depends on the component's id, so the prefix alone is compared.
    QVERIFY(input.value("name").toString().startsWith(QLatin1String("field_id_")));
}

void TestFormTextBrowser::nothingElseHappens()
{
    // A dialog would mean that the alert in the placeholder had run as a script.
    QVERIFY2(mResult.value("dialogs").toArray().isEmpty(), mOutput.constData());
    QVERIFY2(mResult.value("console").toArray().isEmpty(), mOutput.constData());
    QVERIFY2(mResult.value("problems").toArray().isEmpty(), mOutput.constData());
    QVERIFY2(mResult.value("outside").toArray().isEmpty(), mOutput.constData());
}

APP_TEST_MAIN(TestFormTextBrowser)
#include "tst_formtextbrowser.moc"
