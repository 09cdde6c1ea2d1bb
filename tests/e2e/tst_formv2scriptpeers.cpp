#include "../generation/FormV2Fields.h"
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSwitch.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "LocalPublicationFixture.h"
#include "MailCapture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectCommands.h"
#include "PythonPortServer.h"
#include "ServerProcess.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

#include <QDir>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

namespace {

const QString SENT = QStringLiteral("{\"success\":true,\"message\":\"\"}");
// A label and a subject that would leave a PHP string or a mail header.
const QString HOSTILE_LABEL = QStringLiteral("Note '\" \\ $x {${phpinfo()}} ?>");
const QString HOSTILE_SUBJECT = QStringLiteral("Hi\r\nBcc: e@f.test");
// The page's answer to a send with a mandatory input empty, in French.
const QString MANDATORY = QStringLiteral("Veuillez remplir les champs obligatoires.");

// One posted part: a text, or a file of that many bytes when size >= 0.
struct Part
{
    QString name;
    QString value;
    qint64 size = -1;
};

// Posts the parts as a browser posts a form with a file input (or sends
// them with another method); the answer's body.
QByteArray post(const QString &url, const QList<Part> &parts, const QByteArray &method = "POST")
{
    QNetworkAccessManager network;
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Part &part : parts) {
        QHttpPart field;
        if (part.size >= 0) {
            field.setHeader(
                QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(part.name, part.value));
            field.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
            field.setBody(QByteArray(int(part.size), 'x'));
        } else {
            field.setHeader(QNetworkRequest::ContentDispositionHeader,
                            QStringLiteral("form-data; name=\"%1\"").arg(part.name));
            field.setBody(part.value.toUtf8());
        }
        body->append(field);
    }
    QNetworkReply *reply = network.sendCustomRequest(QNetworkRequest{QUrl(url)}, method, body);
    body->setParent(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // A failed request answers its error.
    const QByteArray answer = reply->error() == QNetworkReply::NoError || reply->bytesAvailable() > 0
                                  ? reply->readAll()
                                  : reply->errorString().toUtf8();
    reply->deleteLater();
    return answer;
}

// The SMTP server of tests/support/smtp_test_server.py for the life of the
// object, accepting the one account; what it received lies in its folder.
class SmtpServer
{
public:
    SmtpServer(const QString &login, const QString &password)
    {
        mPort = startPythonPortServer(
            mProcess, {QStringLiteral(SMTP_TEST_SERVER_SCRIPT), mFolder.path(), login, password},
            QStringLiteral("the SMTP server"), &mError);
    }
    ~SmtpServer()
    {
        // It stops when its input closes.
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(20000)) {
            mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }
    SmtpServer(const SmtpServer &) = delete;
    SmtpServer &operator=(const SmtpServer &) = delete;

    int port() const { return mPort; }
    QString error() const { return mError; }
    QStringList mails() const { return QDir(mFolder.path()).entryList({"*.eml"}, QDir::Files); }
    QString logins() const { return QString::fromUtf8(fileContent(mFolder.filePath("logins.txt"))); }

private:
    QTemporaryDir mFolder;
    ServerProcess mProcess;
    QString mError;
    int mPort = 0;
};

// A new form on the page (or template), its send button at the height given
// on "320" and "960"; saving the page names it.
DataItemForm *addForm(BasePage *holder, int top)
{
    DataItemForm *form = fromDefaultContent(DataItemForm(), formTestLang()).release();
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(QPointF(300, top));
    }
    holder->pageData()->items().append(form);
    return form;
}

// A rectangle a page script reported as [x, y, width, height].
QRectF rectOf(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return QRectF(rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble());
}

} // namespace

Q_DECLARE_METATYPE(Part)

// A local publication of the fixture with a second-generation form (a
// mandatory name of 256 characters at most, a reply-to address, a note with
// a hostile label and an upload of 0.5 MB), its script checked by "php -l"
// and sent posts through PHP's own server with the host's limits of 2 MB per
// file and 3 MB per request: what is mailed, and what is refused unmailed.
class TestFormV2ScriptPeers : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    QTemporaryDir mUploads;
    MailCapture mMail;
    std::unique_ptr<Project> mProject;
    QString mSite;
    QString mScript;
    QString mFormId;
    QString mTemplateFormId;
    QString mTemplateScript;
    QString mConsentFormId;
    QString mConsentScript;
    QMap<QString, QString> mFields; // field name by label

private slots:
    void initTestCase();
    void scriptIsValidPhp();
    void posts_data();
    void posts();
    void requiredFieldsAreEnforced_data();
    void requiredFieldsAreEnforced();
    void aPostNamesAPageShowingItsForm_data();
    void aPostNamesAPageShowingItsForm();
    void onlyAPostSends_data();
    void onlyAPostSends();
    void pageSendsTheForm_data();
    void pageSendsTheForm();
    void smtpLogsInWithTheStoredPassword_data();
    void smtpLogsInWithTheStoredPassword();
};

void TestFormV2ScriptPeers::initTestCase()
{
    QVERIFY(mMail.isReady());
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    mProject->projectData().mailSettings().setDefaultSubject(HOSTILE_SUBJECT);
    Page *home = mProject->homePage();
    DataItemForm *form = fromDefaultContent(DataItemForm(), formTestLang()).release();
    // The send button lies low on a long page: the visitor scrolls down to it.
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        home->responsiveData(ScreenResponsive(screen))->setPageHeight(2400);
        DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(QPointF(300, 2000));
    }
    home->pageData()->items().append(form);
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    const QString id = form->uuidSendButton();
    mFormId = id;
    form->sendProps().fieldTo() = QStringLiteral("a@x.test;b@x.test");
    for (const QString &code : mProject->langSettings().activeLanguageCodes())
        form->successMessage().setPlainText(code, QStringLiteral("Merci </script> !"));
    auto *name = addFieldInput<DataItemFormV2_LineEdit>(mProject.get(), id, QStringLiteral("Name"), 100);
    name->setMaxChars(256);
    auto *mail = addFieldInput<DataItemFormV2_LineEdit>(mProject.get(), id, QStringLiteral("Mail"), 200);
    mail->setTextType(DataItemFormV2_LineEdit::TextType::Email);
    mail->useEmailAsReplyTo() = true;
    mail->setMandatory(false);
    auto *note = addFieldInput<DataItemFormV2_InputLargeText>(mProject.get(), id, HOSTILE_LABEL, 300);
    note->setMandatory(false);
    auto *untitled = addFieldInput<DataItemFormV2_LineEdit>(mProject.get(), id, QString(), 400);
    untitled->setMandatory(false);
    auto *file = addFieldInput<DataItemFormV2_InputUpload>(mProject.get(), id, QStringLiteral("CV"), 500);
    file->maxUpload() = 0.5;
    // Choices, in French and English: a list, a group of two radio
    // buttons, a check box and a switch.
    auto *colour =
        addFieldInput<DataItemFormV2_InputSelect>(mProject.get(), id, QStringLiteral("Colour"), 800);
    colour->elements().setPlainText(QStringLiteral("fr"), QStringLiteral("Rouge|r\nVert|g"));
    colour->elements().setPlainText(QStringLiteral("en"), QStringLiteral("Red|r\nGreen|g"));
    form->inputStyles().radioGroups() = {FormRadioGroupProperty(), FormRadioGroupProperty()};
    form->inputStyles().radioGroups()[1].setMailLabel(QStringLiteral("Answer"));
    QList<DataItemFormV2Input *> choices{colour};
    const QList<QPair<QString, QString>> answers{{"Oui", "Yes"}, {"Non", "No"}};
    for (const auto &answer : answers) {
        auto *radio =
            addFieldInput<DataItemFormV2_InputRadio>(mProject.get(), id, QString(), 850 + choices.size());
        radio->radioGroupIndex() = 1;
        radio->inputLabel().setPlainText(QStringLiteral("fr"), answer.first);
        radio->inputLabel().setPlainText(QStringLiteral("en"), answer.second);
        choices << radio;
    }
    choices << addFieldInput<DataItemFormV2_InputCheckBox>(mProject.get(), id, QStringLiteral("News"), 900)
            << addFieldInput<DataItemFormV2_InputSwitch>(mProject.get(), id, QStringLiteral("Alerts"), 950);
    for (DataItemFormV2Input *choice : choices)
        choice->setMandatory(false);
    for (const DataItemFormV2Input *input :
         QList<DataItemFormV2Input *>{name, mail, note, untitled, file} + choices)
        mFields.insert(input->fieldLabel(home), input->phpFieldName(form));
    QVERIFY2(home->save(&error), qPrintable(error));

    // A form below the first whose choices and file are all marked
    // mandatory, as new inputs are; of its group of radio buttons only the
    // second is.
    DataItemForm *consent = addForm(home, 2200);
    QVERIFY2(home->save(&error), qPrintable(error));
    mConsentFormId = consent->uuidSendButton();
    mConsentScript = consent->sendProps().syncInstance().formPhpPath();
    consent->sendProps().fieldTo() = QStringLiteral("c@x.test");
    consent->inputStyles().radioGroups() = {FormRadioGroupProperty()};
    consent->inputStyles().radioGroups()[0].setMailLabel(QStringLiteral("Delivery"));
    const QString consentId = mConsentFormId;
    QList<DataItemFormV2Input *> required{addFieldInput<DataItemFormV2_InputCheckBox>(
                                              mProject.get(), consentId, QStringLiteral("Consent"), 1000),
                                          addFieldInput<DataItemFormV2_InputSwitch>(
                                              mProject.get(), consentId, QStringLiteral("Reminders"), 1050)};
    auto *size =
        addFieldInput<DataItemFormV2_InputSelect>(mProject.get(), consentId, QStringLiteral("Size"), 1100);
    size->elements().setPlainText(QStringLiteral("fr"), QStringLiteral("Petit|s\nGrand|l"));
    size->elements().setPlainText(QStringLiteral("en"), QStringLiteral("Small|s\nLarge|l"));
    required << size;
    for (const auto &answer :
         QList<QPair<QString, QString>>{{"Retrait", "Pickup"}, {"Livraison", "Delivery"}}) {
        auto *radio = addFieldInput<DataItemFormV2_InputRadio>(mProject.get(), consentId, QString(),
                                                               1150 + 20 * required.size());
        radio->radioGroupIndex() = 0;
        radio->inputLabel().setPlainText(QStringLiteral("fr"), answer.first);
        radio->inputLabel().setPlainText(QStringLiteral("en"), answer.second);
        radio->setMandatory(answer.first != "Retrait");
        required << radio;
    }
    required << addFieldInput<DataItemFormV2_InputUpload>(mProject.get(), consentId, QStringLiteral("Photo"),
                                                          1300);
    for (const DataItemFormV2Input *input : required)
        mFields.insert(input->fieldLabel(home), input->phpFieldName(consent));
    QVERIFY2(home->save(&error), qPrintable(error));

    // A form on the master template, which every page shows: one of its
    // inputs lies on the template, the other on the home page.
    PageTemplate *master = mProject->masterTemplate();
    QVERIFY(master);
    DataItemForm *shared = addForm(master, 2100);
    QVERIFY2(master->save(&error), qPrintable(error));
    mTemplateFormId = shared->uuidSendButton();
    mTemplateScript = shared->sendProps().syncInstance().formPhpPath();
    shared->sendProps().fieldTo() = QStringLiteral("t@x.test");
    auto *town = addFieldInput<DataItemFormV2_LineEdit>(mProject.get(), mTemplateFormId,
                                                        QStringLiteral("Town"), 600, master);
    town->setMandatory(false);
    auto *country = addFieldInput<DataItemFormV2_LineEdit>(mProject.get(), mTemplateFormId,
                                                           QStringLiteral("Country"), 700);
    for (const DataItemFormV2Input *input : QList<DataItemFormV2Input *>{town, country})
        mFields.insert(input->mailLabel(), input->phpFieldName(shared));
    QVERIFY2(master->save(&error), qPrintable(error));
    QVERIFY2(home->save(&error), qPrintable(error));

    mSite = publishLocalSite(mProject.get());
    QVERIFY(!mSite.isEmpty());
    mScript = form->sendProps().syncInstance().formPhpPath();
    QVERIFY(QFileInfo::exists(mSite + mScript));
}

void TestFormV2ScriptPeers::scriptIsValidPhp()
{
    for (const QString &script : {mScript, mTemplateScript}) {
        QProcess php;
        php.setProcessChannelMode(QProcess::MergedChannels);
        php.start("php", {"-l", mSite + script});
        QVERIFY(php.waitForFinished(120000));
        QVERIFY2(php.exitCode() == 0, php.readAll().constData());
    }
}

void TestFormV2ScriptPeers::posts_data()
{
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("mailParts"); // empty: no mail
    QTest::addColumn<QStringList>("headersLack");

    const auto text = [this](const QString &label, const QString &value) {
        return Part{mFields.value(label), value};
    };
    const auto upload = [this](qint64 size) {
        return Part{mFields.value("CV"), "cv.bin", size};
    };
    const QString refused = QStringLiteral("{\"success\":false,\"message\":\"Invalid message ! (%1)\"}");
    const Part bob = text("Name", "Bob");
    // The CV is marked mandatory.
    const Part cv = upload(64);

    QTest::newRow("a valid post is mailed to every recipient, fields in form order")
        << QList<Part>{bob, cv, text("Mail", "bob@example.test"), text(HOSTILE_LABEL, "C:\\dir"),
                       text("", "x")}
        << SENT
        << QStringList{"To: a@x.test, b@x.test\n", "Reply-To: bob@example.test\n",
                       "Name\n---------------\nBob\n\nMail\n---------------\nbob@example.test\n\n" +
                           HOSTILE_LABEL +
                           "\n---------------\nC:\\dir\n\nUntitled field\n---------------\nx\n\n"}
        << QStringList{"\nBcc:"};
    QTest::newRow("the project's subject stays one header line")
        << QList<Part>{bob, cv} << SENT << QStringList{"Subject: Hi"}
        << QStringList{"\nBcc:", "\nSubject: Hi\n"};
    QTest::newRow("a reply-to with a header break answers the first recipient")
        << QList<Part>{bob, cv, text("Mail", "a@b.test\r\nBcc: c@d.test")} << SENT
        << QStringList{"Reply-To: a@x.test\n"} << QStringList{"\nBcc:", "Reply-To: a@b.test"};
    QTest::newRow("an empty mandatory text is refused")
        << QList<Part>{text("Name", "  ")} << refused.arg("mandatory constraint") << QStringList()
        << QStringList();
    QTest::newRow("256 characters are mailed, in UTF-8")
        << QList<Part>{cv, text("Name", QString(256, QChar(0xe9)))} << SENT
        << QStringList{"charset=UTF-8", QString(256, QChar(0xe9))} << QStringList();
    QTest::newRow("a line break posted as CR LF counts as one character")
        << QList<Part>{cv, text("Name", QString(200, 'a') + "\r\n" + QString(55, 'b'))} << SENT
        << QStringList{QString(55, 'b')} << QStringList();
    QTest::newRow("257 characters in a 256 field are refused")
        << QList<Part>{text("Name", QString(257, 'a'))} << refused.arg("max chars constraint")
        << QStringList() << QStringList();
    QTest::newRow("a mandatory upload left empty is refused")
        << QList<Part>{bob, Part{mFields.value("CV"), "", 0}} << refused.arg("mandatory constraint")
        << QStringList() << QStringList();
    QTest::newRow("a mandatory upload not posted is refused")
        << QList<Part>{bob} << refused.arg("mandatory constraint") << QStringList() << QStringList();
    QTest::newRow("a file within the field's size is attached")
        << QList<Part>{bob, upload(100 * 1024)} << SENT << QStringList{"filename=cv.bin"} << QStringList();
    QTest::newRow("a file over the field's size is refused")
        << QList<Part>{bob, upload(600 * 1024)} << refused.arg("file size constraint") << QStringList()
        << QStringList();
    QTest::newRow("a file over the host's size is refused")
        << QList<Part>{bob, upload(2500 * 1024)} << refused.arg("file size constraint") << QStringList()
        << QStringList();
    QTest::newRow("a value the list offers is mailed")
        << QList<Part>{bob, cv, text("Colour", "g")} << SENT << QStringList{"Colour\n---------------\ng\n\n"}
        << QStringList();
    QTest::newRow("a value the list does not offer is refused")
        << QList<Part>{bob, cv, text("Colour", "Blue")} << refused.arg("choice constraint") << QStringList()
        << QStringList();
    QTest::newRow("a list value of 2.9 MB is refused")
        << QList<Part>{bob, cv, text("Colour", QString(2900 * 1024, 'g'))}
        << refused.arg("max chars constraint") << QStringList() << QStringList();
    QTest::newRow("a radio button's label in another language of the site is mailed")
        << QList<Part>{bob, cv, text("Answer", "Yes")} << SENT
        << QStringList{"Answer\n---------------\nYes\n\n"} << QStringList();
    QTest::newRow("a value no radio button of the group posts is refused")
        << QList<Part>{bob, cv, text("Answer", "Peut-être")} << refused.arg("choice constraint")
        << QStringList() << QStringList();
    QTest::newRow("a ticked check box and switch are mailed")
        << QList<Part>{bob, cv, text("News", "on"), text("Alerts", "on")} << SENT
        << QStringList{"News\n---------------\non\n\nAlerts\n---------------\non\n\n"} << QStringList();
    QTest::newRow("a check box posting another value than its own is refused")
        << QList<Part>{bob, cv, text("News", "yes")} << refused.arg("choice constraint") << QStringList()
        << QStringList();
    QTest::newRow("a switch posting another value than its own is refused")
        << QList<Part>{bob, cv, text("Alerts", "1")} << refused.arg("choice constraint") << QStringList()
        << QStringList();
    const QString nul(QChar(0));
    QTest::newRow("a NUL byte in a text is refused")
        << QList<Part>{text("Name", "Bo" + nul + "b")} << refused.arg("invalid request") << QStringList()
        << QStringList();
    QTest::newRow("a NUL byte in a field the form does not have is refused")
        << QList<Part>{bob, Part{"other", nul}} << refused.arg("invalid request") << QStringList()
        << QStringList();
    QTest::newRow("a request over the host's size is refused")
        << QList<Part>{bob, upload(4 * 1024 * 1024)} << refused.arg("request too large") << QStringList()
        << QStringList();
}

void TestFormV2ScriptPeers::posts()
{
    QFETCH(QList<Part>, parts);
    QFETCH(QString, answer);
    QFETCH(QStringList, mailParts);
    QFETCH(QStringList, headersLack);
    PhpServer server(mSite, {mMail.sendmailSetting(), "upload_max_filesize=2M", "post_max_size=3M",
                             "sys_temp_dir=" + mUploads.path()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const QString reply = QString::fromUtf8(post(server.url(mScript), parts));
    QVERIFY2(reply == answer, qPrintable(reply + "\n" + QString::fromUtf8(server.takeLog().right(1500))));
    QCOMPARE(mMail.hasMail(), !mailParts.isEmpty());
    const QString sent = mMail.mail();
    for (const QString &part : mailParts)
        QVERIFY2(sent.contains(part), qPrintable(part + "\n---\n" + sent));
    const QString headers = sent.left(sent.indexOf("\n\n") + 1);
    for (const QString &part : headersLack)
        QVERIFY2(!("\n" + headers).contains(part), qPrintable(part + "\n---\n" + sent));
    // No uploaded file stays on the server.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(mUploads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                             TEST_WAIT_MS);
}

void TestFormV2ScriptPeers::requiredFieldsAreEnforced_data()
{
    QTest::addColumn<QString>("left"); // the label of the field left out; empty: none
    QTest::addColumn<bool>("mailed");
    QTest::newRow("a post with every mandatory field is mailed") << "" << true;
    QTest::newRow("a post without the consent ticked is refused unmailed") << "Consent" << false;
    QTest::newRow("a post without the switch on is refused unmailed") << "Reminders" << false;
    QTest::newRow("a post with the list on its empty choice is refused unmailed") << "Size" << false;
    QTest::newRow("a post without a radio button of the group is refused unmailed") << "Delivery" << false;
    QTest::newRow("a post without the file is refused unmailed") << "Photo" << false;
}

// A post made without the page, as a robot makes it, to the script of the
// form whose choices and file are mandatory: each field left out is refused
// as the page would have it, and nothing is mailed.
void TestFormV2ScriptPeers::requiredFieldsAreEnforced()
{
    QFETCH(QString, left);
    QFETCH(bool, mailed);
    QList<Part> parts;
    const QList<QPair<QString, QString>> values{
        {"Consent", "on"}, {"Reminders", "on"}, {"Size", "s"}, {"Delivery", "Livraison"}};
    for (const auto &value : values) {
        // A list always posts its choice: the empty one when none is made.
        if (value.first != left || left == "Size")
            parts << Part{mFields.value(value.first), value.first == left ? QString() : value.second};
    }
    if (left != "Photo")
        parts << Part{mFields.value("Photo"), "photo.jpg", 64};
    PhpServer server(mSite, {mMail.sendmailSetting(), "sys_temp_dir=" + mUploads.path()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const QString reply = QString::fromUtf8(post(server.url(mConsentScript), parts));
    QCOMPARE(reply,
             mailed ? SENT
                    : QStringLiteral(
                          "{\"success\":false,\"message\":\"Invalid message ! (mandatory constraint)\"}"));
    QCOMPARE(mMail.mailCount(), mailed ? 1 : 0);
    if (mailed) {
        QVERIFY2(mMail.mail().contains("Consent\n---------------\non\n\n"), qPrintable(mMail.mail()));
        QVERIFY(mMail.mail().contains("Delivery\n---------------\nLivraison\n\n"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QDir(mUploads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                             TEST_WAIT_MS);
}

void TestFormV2ScriptPeers::aPostNamesAPageShowingItsForm_data()
{
    QTest::addColumn<QString>("form");       // "template" or "page"
    QTest::addColumn<QString>("query");      // %1: the home page's key
    QTest::addColumn<QStringList>("posted"); // the labels of the fields posted
    QTest::addColumn<QString>("refusal");    // empty: mailed
    const QStringList town{"Town", "Country"};
    QTest::newRow("a template's form posted without a page is refused unmailed")
        << "template"
        << "" << town << "unknown page";
    QTest::newRow("a template's form posted with its page as a list is refused unmailed")
        << "template"
        << "?page[]=%1" << town << "invalid request";
    QTest::newRow("a template's form posted with a page that does not show it is refused unmailed")
        << "template"
        << "?page=elsewhere" << town << "unknown page";
    QTest::newRow("a template's form posted without the page's mandatory input is refused unmailed")
        << "template"
        << "?page=%1" << QStringList{"Town"} << "mandatory constraint";
    QTest::newRow("a template's form posted with its page and every mandatory input is mailed")
        << "template"
        << "?page=%1" << town << "";
    QTest::newRow("a page's form posted with a page as a list is refused unmailed")
        << "page"
        << "?page[]=%1" << QStringList{"Name", "CV"} << "invalid request";
    QTest::newRow("a page's form posted with a page is refused unmailed")
        << "page"
        << "?page=%1" << QStringList{"Name", "CV"} << "unknown page";
    QTest::newRow("a page's form posting its text as a list is refused unmailed")
        << "page"
        << "" << QStringList{"Name[]", "CV"} << "invalid request";
    QTest::newRow("a page's form posting its file as a list is refused unmailed")
        << "page"
        << "" << QStringList{"Name", "CV[]"} << "upload failed";
    QTest::newRow("a page's form posted without a page is mailed") << "page"
                                                                   << "" << QStringList{"Name", "CV"} << "";
}

// Posts made by hand to a form's script: the script checks the inputs of the
// page the post names, so a post naming no page that shows the form, or
// naming it otherwise than as a text, is refused and mails nothing.
void TestFormV2ScriptPeers::aPostNamesAPageShowingItsForm()
{
    QFETCH(QString, form);
    QFETCH(QString, query);
    QFETCH(QStringList, posted);
    QFETCH(QString, refusal);
    QList<Part> parts;
    // A label ending in "[]" posts the field as a list, as "name[]" does.
    for (const QString &label : posted) {
        const QString list = label.endsWith("[]") ? QStringLiteral("[]") : QString();
        const QString field = mFields.value(label.chopped(list.size())) + list;
        if (label.startsWith("CV"))
            parts << Part{field, "cv.bin", 64};
        else
            parts << Part{field, label + " value"};
    }
    PhpServer server(mSite, {mMail.sendmailSetting(), "sys_temp_dir=" + mUploads.path()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const QString script = form == "template" ? mTemplateScript : mScript;
    const QString reply = QString::fromUtf8(
        post(server.url(script) + QString(query).replace("%1", mProject->homePage()->uid()), parts));
    QCOMPARE(reply,
             refusal.isEmpty()
                 ? SENT
                 : QStringLiteral("{\"success\":false,\"message\":\"Invalid message ! (%1)\"}").arg(refusal));
    QCOMPARE(mMail.mailCount(), refusal.isEmpty() ? 1 : 0);
    QTRY_VERIFY_WITH_TIMEOUT(QDir(mUploads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                             TEST_WAIT_MS);
}

void TestFormV2ScriptPeers::onlyAPostSends_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("mailed");
    QTest::newRow("a post is mailed") << QByteArray("POST") << true;
    QTest::newRow("a link followed sends nothing") << QByteArray("GET") << false;
    QTest::newRow("another method sends nothing") << QByteArray("PUT") << false;
}

// A request that passes every check of the fields, as the home page posts the
// template's form: only a post sends it.
void TestFormV2ScriptPeers::onlyAPostSends()
{
    QFETCH(QByteArray, method);
    QFETCH(bool, mailed);
    PhpServer server(mSite, {mMail.sendmailSetting()});
    QVERIFY(server.isStarted());
    mMail.clear();
    const QList<Part> parts{{mFields.value("Town"), "Paris"}, {mFields.value("Country"), "France"}};
    const QString answer = QString::fromUtf8(
        post(server.url(mTemplateScript) + "?page=" + mProject->homePage()->uid(), parts, method));
    QCOMPARE(answer, mailed ? SENT
                            : QStringLiteral(
                                  "{\"success\":false,\"message\":\"Invalid message ! (invalid request)\"}"));
    QCOMPARE(mMail.hasMail(), mailed);
}

void TestFormV2ScriptPeers::pageSendsTheForm_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("form"); // "page", "template", or "consent" without the browser's checks
    QTest::addColumn<QString>("name"); // typed into the page form's name
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("mailerWorks");
    QTest::addColumn<QString>("state"); // empty: nothing posted
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("mailParts"); // empty: no mail
    QTest::addColumn<QString>("pointedAt");     // the label of the input the browser points at

    // The page is in French: its texts are the site's French ones.
    const QString notSent =
        QStringLiteral("Le formulaire n'a pas pu être envoyé. Veuillez réessayer plus tard.");
    const QStringList pageFormMail{"Name\n---------------\nBob\n\n", "Reply-To: bob@example.test\n",
                                   "filename=cv.txt"};
    QTest::newRow("a success on a small screen") << 400 << "page"
                                                 << "Bob" << true << true << "sent"
                                                 << "Merci </script> !" << pageFormMail << "";
    QTest::newRow("a success on a large screen") << 1280 << "page"
                                                 << "Bob" << true << true << "sent"
                                                 << "Merci </script> !" << pageFormMail << "";
    QTest::newRow("a failed mail: the page's own text, the mailer's in the server's log")
        << 400 << "page"
        << "Bob" << true << false << "error" << notSent << QStringList() << "";
    QTest::newRow("a name of blanks refused by the script: the page's own text")
        << 1280 << "page"
        << "   " << true << true << "error" << MANDATORY << QStringList() << "";
    QTest::newRow("a mandatory upload left empty: the browser points at its bar")
        << 400 << "page"
        << "Bob" << false << true << "" << MANDATORY << QStringList() << "CV";
    QTest::newRow("a mandatory name left empty on a small screen: the name in sight beside the answer")
        << 400 << "page"
        << "" << true << true << "" << MANDATORY << QStringList() << "Name";
    QTest::newRow("a mandatory name left empty on a large screen: the name in sight beside the answer")
        << 1280 << "page"
        << "" << true << true << "" << MANDATORY << QStringList() << "Name";
    QTest::newRow("a template's form mails the inputs of the page and of the template")
        << 1280 << "template"
        << "" << false << true << "sent"
        << "Formulaire envoyé avec succès !"
        << QStringList{"Town\n---------------\nParis\n\nCountry\n---------------\nFrance\n\n"} << "";
    QTest::newRow(
        "a browser that lets the mandatory choices through: the script's refusal in the page's words")
        << 1280 << "consent"
        << "" << false << true << "error" << MANDATORY << QStringList() << "";
}

// A visitor sends a form from the page at the bottom of the long page: the
// answer shows once, in the window, in the page's language, until closed;
// the button refuses a second click while the send runs. An input left
// invalid is brought into the window, where neither the answer nor the
// browser's hint below the input hides the other. A success empties the
// form, which shows the success until the visitor changes an input: sending
// it again meanwhile mails nothing. A post the browser let through without
// a mandatory field is refused by the script and told in the page's words.
void TestFormV2ScriptPeers::pageSendsTheForm()
{
    QFETCH(int, width);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(bool, fileChosen);
    QFETCH(bool, mailerWorks);
    QFETCH(QString, state);
    QFETCH(QString, message);
    QFETCH(QStringList, mailParts);
    QFETCH(QString, pointedAt);
    PhpServer server(mSite,
                     {mailerWorks ? mMail.sendmailSetting() : QStringLiteral("sendmail_path=/bin/false"),
                      "sys_temp_dir=" + mUploads.path()});
    QVERIFY(server.isStarted());
    mMail.clear();
    QTemporaryDir files;
    const QString cv = files.filePath("cv.txt");
    QVERIFY(FileUtils::writeFileContent(cv, "curriculum"));
    const GenerationPageLangContext language(mProject->langSettings(),
                                             mProject->langSettings().activeLanguageCodes().first());
    const QString page =
        PageFileLocation(mProject.get(), mProject->homePage()->pageData(), &language, 3).pagePath();
    // After a success the visitor clicks again after each pause (at once,
    // after a frame, after two, once every timer the page set has run), then
    // types into the form's first input.
    QJsonObject options{{"width", width},
                        {"pauses", QJsonArray{"at once", "a frame", "two frames", "timers run"}}};
    QString formId = mFormId;
    if (form == "template") {
        formId = mTemplateFormId;
        options.insert("values",
                       QJsonObject{{mFields.value("Town"), "Paris"}, {mFields.value("Country"), "France"}});
        options.insert("changeField", mFields.value("Town"));
    } else if (form == "consent") {
        formId = mConsentFormId;
        options.insert("unchecked", true);
    } else {
        options.insert("values", QJsonObject{{mFields.value("Name"), name},
                                             {mFields.value("Mail"), "bob@example.test"}});
        options.insert("changeField", mFields.value("Name"));
    }
    if (fileChosen) {
        options.insert("fileField", mFields.value("CV"));
        options.insert("filePath", cv);
    }
    QByteArray log;
    const PageScriptRun run =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("form_send_page.js"),
                      server.url(QDir(mSite).relativeFilePath(page)),
                      {formId, QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact))},
                      [&server, &log] { log += server.takeLog(); });
    log += server.takeLog();
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    const QJsonObject seen = run.result;
    QVERIFY2(seen.value("problems").toArray().isEmpty(), run.output.constData());
    QCOMPARE(seen.value("state").toString(), state);
    // Shown as text, once, fixed in the window over the page scrolled down.
    QCOMPARE(seen.value("message").toString(), message);
    QCOMPARE(seen.value("boxes").toInt(), 1);
    // The page stays scrolled down to the button, unless the browser took
    // the visitor up to the name at its top.
    QVERIFY(pointedAt == "Name" || seen.value("scrollY").toDouble() > 0);
    QCOMPARE(seen.value("position").toString(), QStringLiteral("fixed"));
    QVERIFY(seen.value("inWindow").toBool());
    QVERIFY(seen.value("onTop").toBool());
    QVERIFY(seen.value("visible").toBool());
    QCOMPARE(seen.value("closeLabel").toString(), QStringLiteral("Fermer"));
    QVERIFY(seen.value("closed").toBool());
    QCOMPARE(seen.value("role").toString(),
             state == "sent" ? QStringLiteral("status") : QStringLiteral("alert"));
    QCOMPARE(mMail.hasMail(), !mailParts.isEmpty());
    for (const QString &part : mailParts)
        QVERIFY2(mMail.mail().contains(part), qPrintable(part + "\n---\n" + mMail.mail()));
    if (state.isEmpty()) {
        // Nothing posted: the browser took the visitor to the input (a file
        // input lies over its upload bar), in the window beside the answer.
        QCOMPARE(seen.value("posts").toInt(), 0);
        QCOMPARE(seen.value("focused").toString(), mFields.value(pointedAt));
        QVERIFY(seen.value("focusedInWindow").toBool());
        QVERIFY(seen.value("focusedOverParent").toBool());
        // The browser's hint shows in the 40 pixels below the input.
        const QRectF pointed = rectOf(seen.value("focusedRect")).adjusted(0, 0, 0, 40);
        QVERIFY2(!rectOf(seen.value("answerRect")).intersects(pointed), run.output.constData());
        return;
    }
    // One post: the button refused the click made while it ran.
    QCOMPARE(seen.value("sendingState").toString(), QStringLiteral("sending"));
    QVERIFY(seen.value("disabledWhileSending").toBool());
    QCOMPARE(seen.value("posts").toInt(), 1);
    if (state == "sent") {
        // Emptied as the page first showed it, the form stays sent: a click
        // once more, soon or late, posts nothing and tells the success again.
        QCOMPARE(seen.value("valuesAfter").toObject(), seen.value("valuesAtLoad").toObject());
        const QJsonArray again = seen.value("again").toArray();
        QCOMPARE(again.size(), 4);
        for (const QJsonValue &click : again) {
            const QJsonObject answer = click.toObject();
            QCOMPARE(answer.value("message").toString(), message);
            QVERIFY(answer.value("success").toBool());
            QCOMPARE(answer.value("state").toString(), QStringLiteral("sent"));
            QCOMPARE(answer.value("posts").toInt(), 1);
        }
        // Once the visitor types, the success is over and the form is a new
        // one, checked before it is sent.
        QVERIFY(!seen.value("answerAfterChange").toBool());
        QVERIFY(seen.value("stateAfterChange").isNull());
        QCOMPARE(seen.value("changedMessage").toString(), MANDATORY);
        QCOMPARE(seen.value("changedPosts").toInt(), 1);
        QCOMPARE(mMail.mailCount(), 1);
    }
    if (!mailerWorks) {
        // The mailer's own words reach the server's log, not the visitor.
        const QString mailerText = QStringLiteral("Could not instantiate mail function");
        QVERIFY2(log.contains(mailerText.toUtf8()), log.right(1500).constData());
        QVERIFY2(!seen.value("reply").toString().contains(mailerText),
                 qPrintable(seen.value("reply").toString()));
    }
}

void TestFormV2ScriptPeers::smtpLogsInWithTheStoredPassword_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("stored");
    QTest::newRow("the stored password reaches the server") << "site" << true;
    QTest::newRow("no password stored: nothing is sent") << "nobody" << false;
}

void TestFormV2ScriptPeers::smtpLogsInWithTheStoredPassword()
{
    QFETCH(QString, user);
    QFETCH(bool, stored);
    const QString password = QStringLiteral("Smtp-Secret-4711");
    SmtpServer smtp(QStringLiteral("site"), password);
    QVERIFY2(smtp.port() > 0, qPrintable(smtp.error()));
    SmtpEmailSettings &settings = mProject->projectData().mailSettings().emailSettings().smtp();
    settings.setEnabled(true);
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(smtp.port());
    settings.setAuthenticated(true);
    settings.setUser(user);
    if (stored)
        settings.setPendingPassword(password);
    QVERIFY(settings.writePendingPassword());
    // As after the project settings are applied: every form's script is due.
    ProjectCommands::initFormLinks(mProject.get());
    QString error;
    QVERIFY2(mProject->save(&error), qPrintable(error));
    QVERIFY(!publishLocalSite(mProject.get()).isEmpty());

    // Only the forms' private settings files hold the password.
    const QString folder = mScript.left(mScript.lastIndexOf('/') + 1);
    QStringList settingsFiles;
    for (const QString &script : {mScript, mConsentScript, mTemplateScript})
        settingsFiles << script.left(script.lastIndexOf('/') + 1) + "private/mail_settings.php";
    settingsFiles.sort();
    QStringList holding = filesHolding(mSite, password.toUtf8());
    holding.sort();
    QCOMPARE(holding, stored ? settingsFiles : QStringList());
    QCOMPARE(filesHolding(mProject->folderPath(), password.toUtf8()), QStringList());

    PhpServer server(mSite, {"sys_temp_dir=" + mUploads.path()});
    QVERIFY(server.isStarted());
    // The settings print nothing when asked for, and their folder is closed
    // to every request on a server that reads .htaccess files.
    QCOMPARE(post(server.url(folder + "private/mail_settings.php"), {}), QByteArray());
    QVERIFY(fileContent(mSite + folder + "private/.htaccess").contains("Require all denied"));
    const QByteArray answer = post(
        server.url(mScript), {Part{mFields.value("Name"), "Bob"}, Part{mFields.value("CV"), "cv.bin", 64}});
    QCOMPARE(QJsonDocument::fromJson(answer).object().value("success").toBool(), stored);
    QCOMPARE(smtp.mails().size(), stored ? 1 : 0);
    if (stored)
        QVERIFY2(smtp.logins().contains("site " + password + " True"), qPrintable(smtp.logins()));
}

APP_TEST_MAIN(TestFormV2ScriptPeers)
#include "tst_formv2scriptpeers.moc"
