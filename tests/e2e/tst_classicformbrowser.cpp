/*
 * Takes a classic form from stored XML through the editor, saving and local publication, then has
 * a browser fill it in against PHP and reads the mail that results. initTestCase does the building
 * once and leaves the site folder, the contact page and the mail capture for the tests, which
 * don't change the published pages. Tests that send start their own PHP server and clear the
 * captured mail first, so the counts belong to them alone. What the browser saw comes back as JSON
 * from a page script run in a given mode.
 */
#include "ComboBoxChoice.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormStandardWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormWidget.h"
#include "EditorTestMain.h"
#include "EditorWindowOver.h"
#include "FileUtils.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityLinkType.h"
#include "LocalPublicationFixture.h"
#include "MailCapture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The site's contact page, replaced by a page of classic inputs as an older
// version stored it.
const QString CONTACT = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
// The order counts: it is compared with the boxes offered in the link tab and with the field list
// in the published settings.
const QStringList FIELDS{"email", "size", "news", "color", "message"};
// Holds a tag so the tests can tell that the message reaches the settings and the visitor exactly
// as typed.
const QString SUCCESS = QStringLiteral("Merci <b>!</b>");
// A quote and an angle bracket both need escaping in an HTML attribute; the browser has to read
// back the same four characters and the "c".
const QString PLACEHOLDER = QStringLiteral("a\"b<c");
const QString ENGLISH = QStringLiteral("en");

QString fileText(const QString &path)
{
    return QString::fromUtf8(FileUtils::readFileContent(path));
}

} // namespace

// A classic form, its five inputs read from a stored page and a classic
// button made to send them in the editor's link tab, published locally and
// used in headless Chromium against the form's script served by PHP with a
// mail-capturing sendmail.
class TestClassicFormBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formScriptIsValidPhp();
    void pageCarriesTheFormSettings();
    void browserSendsTheFilledForm();
    void emptyOrOverlongFieldsAreNotSent();
    void refusalIsToldInThePagesLanguage_data();
    void refusalIsToldInThePagesLanguage();

private:
    // Runs the page script on a page of the server, the English contact page when none is given.
    // The mode picks what the script does: "send", "empty" or "unchecked".
    PageScriptRun showContact(PhpServer &server, const QString &mode, const QString &page = QString()) const
    {
        return runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("classic_form_page.js"),
                             server.url(page.isEmpty() ? mPage : page), {mode});
    }
    // The published contact page in the language, relative to the site.
    QString contactPage(const QString &code) const
    {
        // Works for a language only once mProject and mContact are set. The relative path can be
        // appended to mSite to read the file or given to the server to make an address.
        const GenerationPageLangContext language(mProject->langSettings(), code);
        return QDir(mSite).relativeFilePath(
            PageFileLocation(mProject.get(), mContact->pageData(), &language, 3).pagePath());
    }

    // The project is declared after the folders it uses and so is destroyed before them.
    ScopedHome mHome;
    QTemporaryDir mStaging;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    // Shared by the tests, hence the clear() before each run that looks at the mail.
    MailCapture mMail;
    std::unique_ptr<Project> mProject;
    // File names are put straight after it, so it has to end with a slash.
    QString mSite;
    // Points into mProject, which has to outlive it.
    Page *mContact = nullptr;
    // The published English contact page, relative to the site.
    QString mPage;
};

// Qt Test runs this first and skips the tests if it fails, so they can rely on the members set
// here. The order matters: swap the stored page, open the project, edit it, save, publish, and
// only then work out the page's path.
void TestClassicFormBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // The site is copied first because its contact page is about to be replaced; the test data
    // itself stays as it is.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mStaging.path()));
    const QString stored = mStaging.path() + "/pages/" + CONTACT + ".xml";
    // QFile::copy doesn't overwrite an existing file, so the old page has to be removed before the
    // new one takes its name.
    QVERIFY(QFile::remove(stored) && QFile::copy(QFINDTESTDATA("../data/forms/classic_inputs.xml"), stored));
    mProject = openForLocalPublication(mStaging.path(), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Page *contact = nullptr;
    for (Page *page : mProject->pages()) {
        if (page->uid() == CONTACT)
            contact = page;
    }
    QVERIFY(contact);
    const QList<DataItemFormInput *> inputs = contact->formInputItems();
    QCOMPARE(inputs.size(), FIELDS.size());
    // Set for each active language, so the placeholder doesn't depend on which page is opened.
    for (const QString &code : mProject->langSettings().activeLanguageCodes())
        static_cast<DataMultiLingualFormInput *>(inputs.first()->multilingualData(LangKey(code)))
            ->setText(PLACEHOLDER);

    // A classic button as an older version stored it, made to send the five
    // fields in the link tab of the editor's window, in English: the language
    // the stored inputs have their texts in.
    auto *placed = dynamic_cast<DataItemButton *>(Serializable::newInstanceFromString(
        fileText(QFINDTESTDATA("../data/buttons/classic_glossy_button.xml"))));
    QVERIFY(placed);
    contact->pageData()->items().append(placed);
    {
        // The inner block closes the editor before the page is saved and published.
        EditorWindowOver editor(mProject.get());
        // Switched before the link tab is opened, so that what is typed there goes to the English
        // texts.
        LanguageManager::instance()->changeLanguage(ENGLISH);
        SheetLinkWidget *tab = editor.linkTabOf(contact, placed);
        QVERIFY(tab);
        LinkWidget *chooser = tab->linkWidget();
        // The kind has to be chosen before the next step, since the secondary widget's current
        // editor is expected to be the one for sending a form.
        chooseComboEntry(chooser->kindCombo(), int(LINK_SEND_FORM));
        auto *form = qobject_cast<LinkSendFormWidget *>(chooser->secondaryWidget()->currentEditor());
        QVERIFY(form);
        QStringList offered;
        // Ticks each box while noting its text; the comparison after the loop then shows that the
        // tab offers the five fields, no others, and in the stored order.
        for (QCheckBox *box : form->variableBoxes()) {
            offered << box->text();
            box->click();
        }
        QCOMPARE(offered, FIELDS);
        chooseComboEntry(form->typeCombo(), 0);
        QTest::keyClicks(form->standardPane()->toEdit(), QStringLiteral("shop@example.test"));
        QTest::keyClicks(form->messageEdit(), SUCCESS);
    }
    // As the link tab left it.
    auto *button = dynamic_cast<DataItemButton *>(contact->pageData()->items().last());
    // Looked up again as the last item, where it was appended, instead of trusting the pointer
    // from before the editor was used.
    QVERIFY(button);
    QCOMPARE(button->link().type(), int(LINK_SEND_FORM));
    contact->setModified();
    QString error;
    QVERIFY2(contact->save(&error), qPrintable(error));

    mSite = publishLocalSite(mProject.get());
    QVERIFY(!mSite.isEmpty());
    // The page in the language the success message was typed in.
    mContact = contact;
    mPage = contactPage(ENGLISH);
    // A page without this call has no working send link, so the setup stops here rather than in a
    // later browser test.
    QVERIFY2(fileText(mSite + mPage).contains(QStringLiteral("TrvoForm.send(")), qPrintable(mPage));

    QVERIFY(mMail.isReady());
}

// Checks the syntax with "php -l", which parses a script without running it. One published form
// has to give exactly one form.php, whatever the folder it is in.
void TestClassicFormBrowser::formScriptIsValidPhp()
{
    QDirIterator scripts(mSite + "trvo_res/generated/php", {"form.php"}, QDir::Files,
                         QDirIterator::Subdirectories);
    QStringList found;
    while (scripts.hasNext())
        found << scripts.next();
    QCOMPARE(found.size(), 1);
    QProcess php;
    // Errors and normal output are merged so that the failure message shows both.
    php.setProcessChannelMode(QProcess::MergedChannels);
    php.start(QStringLiteral("php"), {"-l", found.first()});
    QVERIFY(php.waitForFinished(180000));
    QVERIFY2(php.exitCode() == 0, php.readAll().constData());
}

// Follows the link from the button to the script: the id in the href is the key in the settings
// given to TrvoForm.init, and also the name of the folder that holds form.php.
void TestClassicFormBrowser::pageCarriesTheFormSettings()
{
    const QString html = fileText(mSite + mPage);
    // Captures what stands between the single quotes, which is the form's id.
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("href=\"javascript:TrvoForm\\.send\\('([^']+)'\\)\"")).match(html);
    QVERIFY2(link.hasMatch(), qPrintable(html));
    const QString id = link.captured(1);
    QVERIFY(html.contains(QStringLiteral("trvo-form.js")));
    // The match is lazy but has to end with a brace followed by ");", so inner braces don't cut it
    // short: from init({"a":{"b":1}}); it takes {"a":{"b":1}}. The dot also matches line breaks,
    // as the settings may span lines.
    const QRegularExpressionMatch init =
        QRegularExpression(QStringLiteral("TrvoForm\\.init\\((\\{.*?\\})\\s*\\);"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(html);
    QVERIFY2(init.hasMatch(), qPrintable(html));
    QJsonParseError parsing;
    const QJsonDocument settings = QJsonDocument::fromJson(init.captured(1).toUtf8(), &parsing);
    // Invalid JSON gives a document that is no object, so this one check covers both a parse error
    // and a wrong shape.
    QVERIFY2(settings.isObject(), qPrintable(parsing.errorString() + "\n" + init.captured(1)));
    const QJsonObject form = settings.object().value(id).toObject();
    QVERIFY2(form.value("url").toString().endsWith("trvo_res/generated/php/" + id + "/form.php"),
             qPrintable(id + "\n" + init.captured(1)));
    QCOMPARE(form.value("fields").toArray(), QJsonArray::fromStringList(FIELDS));
    QCOMPARE(form.value("success_message").toString(), SUCCESS);
    QVERIFY(QFileInfo::exists(mSite + "trvo_res/generated/php/" + id + "/form.php"));
}

void TestClassicFormBrowser::browserSendsTheFilledForm()
{
    PhpServer server(mSite, {mMail.sendmailSetting()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const PageScriptRun page = showContact(server, QStringLiteral("send"));
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    // A reference into page, which therefore has to stay alive to the end of the test.
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), page.output.constData());
    QCOMPARE(result.value("placeholder").toString(), PLACEHOLDER);
    QCOMPARE(result.value("message").toString(), SUCCESS);
    QCOMPARE(result.value("messageClass").toString(), QStringLiteral("trvo-form-message-success"));
    // Sent once, whatever the clicks: emptied after the success, the form
    // shows the success again, soon or late, rather than send or point at
    // what the emptying left missing, until the visitor types.
    QCOMPARE(result.value("valuesAfter").toObject(), result.value("valuesAtLoad").toObject());
    const QJsonArray again = result.value("again").toArray();
    QCOMPARE(again.size(), 4);
    for (const QJsonValue &click : again) {
        const QJsonObject answer = click.toObject();
        QCOMPARE(answer.value("message").toString(), SUCCESS);
        QCOMPARE(answer.value("messageClass").toString(), QStringLiteral("trvo-form-message-success"));
        QVERIFY(answer.value("focused").toString() != QStringLiteral("email"));
    }
    QVERIFY(result.value("hiddenAfterChange").toBool());
    // Counted at both ends: one post seen in the browser and one mail handed to sendmail.
    QCOMPARE(result.value("posts").toInt(), 1);
    QCOMPARE(mMail.mailCount(), 1);
    const QString mail = mMail.mail();
    // In the mail a field is its name, a line of dashes, its value and an empty line. The
    // visitor's address is expected as Reply-To, while the mail goes to the address typed in the
    // link tab.
    for (const char *part :
         {"email\n---------------\nbob@x.test\n\n", "size\n---------------\nSmall\n\n",
          "news\n---------------\non\n\n", "color\n---------------\nb\n\n",
          "message\n---------------\nHello\n\n", "Reply-To: bob@x.test", "To: shop@example.test"})
        QVERIFY2(mail.contains(QLatin1String(part)), qPrintable(mail));
}

// Covers both guards. The browser's own validation has to hold back the empty form, so nothing is
// posted; the form's answers to an empty and to an overlong value have to be refusals as well, and
// no mail may leave.
void TestClassicFormBrowser::emptyOrOverlongFieldsAreNotSent()
{
    PhpServer server(mSite, {mMail.sendmailSetting()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const PageScriptRun page = showContact(server, QStringLiteral("empty"));
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), page.output.constData());
    QCOMPARE(result.value("posted").toBool(), false);
    QCOMPARE(result.value("valueMissing").toBool(), true);
    QCOMPARE(result.value("emptyAnswer").toString(),
             QStringLiteral("{\"success\":false,\"message\":\"Invalid message ! (mandatory constraint)\"}"));
    // The stored page limits the e-mail to 80 characters.
    QCOMPARE(result.value("longAnswer").toString(),
             QStringLiteral("{\"success\":false,\"message\":\"Invalid message ! (max chars constraint)\"}"));
    QVERIFY(!mMail.hasMail());
}

// The two rows differ only in the page opened; the sentence has to follow that page's language.
void TestClassicFormBrowser::refusalIsToldInThePagesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("the English page") << ENGLISH << "Please fill in the mandatory fields.";
    QTest::newRow("the French page") << "fr"
                                     << "Veuillez remplir les champs obligatoires.";
}

// A browser that lets the mandatory e-mail through posts it empty: the
// script refuses it, nothing is mailed, and the page tells why in its own
// language.
void TestClassicFormBrowser::refusalIsToldInThePagesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    const QString shown = contactPage(language);
    // Makes sure the page in this language exists and has the send link, so a failure further on
    // is about the message.
    QVERIFY2(fileText(mSite + shown).contains(QStringLiteral("TrvoForm.send(")), qPrintable(shown));
    PhpServer server(mSite, {mMail.sendmailSetting()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const PageScriptRun page = showContact(server, QStringLiteral("unchecked"), shown);
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), page.output.constData());
    // The visitor reads a sentence in the page's language, not the "Invalid message !" text of the
    // raw answer compared in emptyOrOverlongFieldsAreNotSent.
    QCOMPARE(result.value("message").toString(), message);
    QCOMPARE(result.value("messageClass").toString(), QStringLiteral("trvo-form-message-error"));
    QVERIFY(!mMail.hasMail());
}

// The setup opens an editor window, hence the editor's main rather than the one for plain
// application tests.
EDITOR_TEST_MAIN(TestClassicFormBrowser)
#include "tst_classicformbrowser.moc"
