/*
 * Publishes a form with a drop-down list and checks what Chromium makes of it. The list is placed
 * from a prototype that already names its form, then gets its texts, among them some with quotes
 * and markup. After saving, publishing and serving the site, a page script reports the list's
 * look, its attributes and its options. These are compared with the typed texts, and the script
 * must report no dialogs.
 */
#include "../generation/FormV2Site.h"
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "DatasMultiPart/LangKey.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString LANG = QStringLiteral("fr");
// Holds the characters that have a special meaning in HTML text and attributes.
const QString QUOTES = QStringLiteral("a\"b<c&'");
// If it reached the page as markup, it would end the list and open a dialog, which the check of
// "dialogs" would catch.
const QString CLOSING_MARKUP = QStringLiteral("</select><script>alert(1)</script>");

// Returns the first page with this label, or null when none has it.
BasePage *pageLabelled(Project *project, const QString &label)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == label)
            return page;
    }
    return nullptr;
}

// Builds an option in the shape the page script reports, so that whole arrays can be compared at
// once.
QJsonObject option(const QString &value, const QString &label)
{
    return QJsonObject{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

} // namespace

// A published form with a drop-down list in headless Chromium: the list
// has the form's look and shows and posts the texts as typed, hostile ones
// included, without running them.
class TestFormSelectBrowser : public QObject
{
    Q_OBJECT

private slots:
    void theListShowsItsTextsInTheFormsLook();
};

void TestFormSelectBrowser::theListShowsItsTextsInTheFormsLook()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});
    project->langSettings().setMultilangEnabled(false);
    BasePage *homePage = pageLabelled(project.get(), "Home");
    QVERIFY(homePage);
    auto *form = placeOnPage(homePage, DataItemForm(), QRect(50, 300, 165, 28), LANG);
    // Named after its uid, as the form's tab and the publication name it.
    form->setUuidSendButton(form->getUID());
    DataItemFormV2_InputSelect prototype;
    // The input refers to the form by its identifier, so the form's must be set before this line
    // reads it.
    prototype.setAssociatedFormUid(form->uuidSendButton());
    auto *list = placeOnPage(homePage, prototype, QRect(50, 100, 220, 30), LANG);
    list->defaultMessage().setPlainText(LANG, CLOSING_MARKUP);
    // Each line is one option. A bar separates label from value: "Green|g" shows Green and posts
    // g, while "Red" serves as both.
    list->elements().setPlainText(LANG, QStringList{"Red", "Green|g", QUOTES, CLOSING_MARKUP}.join('\n'));
    for (BasePage *page : project->basePages()) {
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("select_page.js"),
                      server.url(QStringLiteral("index.html")), {});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("dialogs").toArray().isEmpty(), output.constData());

    const QJsonArray lists = result.value("lists").toArray();
    QCOMPARE(lists.size(), 1);
    const QJsonObject shown = lists.first().toObject();
    QCOMPARE(shown.value("fontSize").toString(), QStringLiteral("16px"));
    QVERIFY2(shown.value("fontFamily").toString().contains(QLatin1String("Arial")), output.constData());
    QCOMPARE(shown.value("form").toString(), form->uuidSendButton());
    // The field name is built from the list's CSS id.
    QCOMPARE(shown.value("name").toString(), QStringLiteral("field_") + list->cssId());
    // The test does not set this, so it checks the list's default.
    QVERIFY(shown.value("required").toBool());
    // The default message comes first with an empty value, then the four elements in the order
    // typed.
    const QJsonArray options{option(QString(), CLOSING_MARKUP), option("Red", "Red"), option("g", "Green"),
                             option(QUOTES, QUOTES), option(CLOSING_MARKUP, CLOSING_MARKUP)};
    QCOMPARE(shown.value("options").toArray(), options);
}

APP_TEST_MAIN(TestFormSelectBrowser)
#include "tst_formselectbrowser.moc"
