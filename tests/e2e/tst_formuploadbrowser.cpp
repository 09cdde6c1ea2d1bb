/*
 * Publishes a small site holding one form and two upload inputs, loads its home page from a PHP
 * server and compares the file elements a page script reports with the values set on the inputs.
 * The fixture opens the project, places components and, in its last step, saves, publishes and
 * serves the page. Components must therefore be placed and given their properties before the page
 * is shown. Each failure on that path comes back as text in the run's failure field, which the
 * test checks before it reads the result.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "DatasMultiPart/LangKey.h"
#include "HTMLUtils.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/Page.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The end-to-end site open for publication to a local folder, on the 960
// screen only.
struct UploadSite
{
    UploadSite()
    {
        project =
            openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
        // A project that failed to open stays null here; the test checks it before calling the
        // other methods, which use it unchecked.
        if (project)
            setWorkScreens(project.get(), {"960"});
    }
    // Saves the home page, publishes the site and runs the page script on
    // the home page served over loopback.
    PageScriptRun showHome(const QString &script)
    {
        PageScriptRun run;
        project->homePage()->setModified();
        if (!project->homePage()->save(&run.failure))
            return run;
        const QString site = publishLocalSite(project.get());
        if (site.isEmpty()) {
            run.failure = QStringLiteral("the site was not published");
            return run;
        }
        // The server is a local object, so it lives until the page script has returned and stops
        // being available after that.
        PhpServer server(site);
        if (!server.isStarted()) {
            run.failure = QStringLiteral("the PHP server did not start");
            return run;
        }
        return runPageScript(QStringLiteral(E2E_NODE_MODULES), script,
                             server.url(QStringLiteral("fr/index.html")), {});
    }

    // A new component from the prototype's default content, placed on the
    // home page with the box.
    template<class T> T *place(const T &prototype, const QRect &box)
    {
        const QByteArray content = prototype.defaultContent(LangKey(QStringLiteral("fr")));
        auto *component = dynamic_cast<T *>(Serializable::newInstanceFromString(QString::fromUtf8(content)));
        // The cast gives null for content that builds another type, and nothing is then added to
        // the page.
        if (!component)
            return nullptr;
        project->homePage()->pageData()->items().append(component);
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
        record->geometry().setSize(box.size());
        // The position handed over is the box's centre, not its corner. Going through QRectF keeps
        // halves: the form's box at 100, 400 sized 165 by 28 gives 182.5, 414.
        record->geometry().setPos(QRectF(box).center());
        return component;
    }

    // Members are destroyed in reverse order, so the project goes before the temporary folders it
    // was opened with are removed.
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project;
};

} // namespace

// Upload bars of a form published to a local folder and read back in
// headless Chromium, as the form's page script reads them.
class TestFormUploadBrowser : public QObject
{
    Q_OBJECT

private slots:
    void thePageScriptFindsTheFileElementsAttributes();
};

void TestFormUploadBrowser::thePageScriptFindsTheFileElementsAttributes()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    UploadSite fixture;
    QVERIFY(fixture.project);
    // The form is the only one on the page, and the uploads placed next are never told which form
    // they belong to; the check on "form" below expects both to be tied to it.
    DataItemForm *form = fixture.place(DataItemForm(), QRect(100, 400, 165, 28));
    QVERIFY(form);
    DataItemFormV2_InputUpload *mandatory =
        fixture.place(DataItemFormV2_InputUpload(), QRect(100, 100, 300, 30));
    QVERIFY(mandatory);
    mandatory->maxUpload() = 2.5;
    DataItemFormV2_InputUpload *optional =
        fixture.place(DataItemFormV2_InputUpload(), QRect(100, 200, 60, 30));
    QVERIFY(optional);
    // Only this input is changed; the other is expected to be mandatory by default.
    optional->setMandatory(false);
    optional->maxUpload() = 800;

    const PageScriptRun page = fixture.showHome(QFINDTESTDATA("upload_page.js"));
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonArray uploads = result.value("uploads").toArray();
    QCOMPARE(uploads.size(), 2);

    struct Expected
    {
        DataItemFormV2_InputUpload *input;
        QString maxUpload;
        bool required;
        QString sizeText;
        bool sizeBoxShown;
    };
    // Sizes are set in MB and expected in bytes: 2.5 * 1024 * 1024 = 2621440. The 800 set on the
    // second input is expected as 500 MB, or 524288000 bytes. Its bar is 60 wide against 300 for
    // the first, and its size box is expected hidden.
    const QList<Expected> expected{{mandatory, "2621440", true, "Max : 2.5 MB", true},
                                   {optional, "524288000", false, "Max : 500 MB", false}};
    for (const Expected &row : expected) {
        const QString name =
            QStringLiteral("field_id_") + HTMLUtils::formatCompliantcssId(row.input->getUID());
        QJsonObject shown;
        // Matching by name makes the order of the reported uploads irrelevant; an input without a
        // match leaves the object empty and fails the next check.
        for (const QJsonValue &upload : uploads) {
            if (upload.toObject().value("name").toString() == name)
                shown = upload.toObject();
        }
        QVERIFY2(!shown.isEmpty(), output.constData());
        QCOMPARE(shown.value("type").toString(), QStringLiteral("file"));
        // The identifier the publication gave the form.
        QVERIFY(!form->uuidSendButton().isEmpty());
        // The check above keeps two empty identifiers from passing as equal.
        QCOMPARE(shown.value("form").toString(), form->uuidSendButton());
        QCOMPARE(shown.value("maxUpload").toString(), row.maxUpload);
        QCOMPARE(shown.value("required").toBool(), row.required);
        QCOMPARE(shown.value("onchange").toString(),
                 QStringLiteral("TrvoFormV2.changeInputFile('%1')").arg(name));
        QCOMPARE(shown.value("onclick").toString(), QStringLiteral("TrvoFormV2.clickFile('%1')").arg(name));
        // A missing key reads as undefined, not null, so the page script must report the attribute
        // explicitly as null.
        QVERIFY(shown.value("tabindex").isNull());
        QVERIFY(shown.value("classes").toArray().contains(QStringLiteral("trvo-form-input-file")));
        QCOMPARE(shown.value("sizeText").toString(), row.sizeText);
        QCOMPARE(shown.value("placeholder").toString(), row.sizeText);
        QCOMPARE(shown.value("sizeBoxShown").toBool(), row.sizeBoxShown);
    }
}

APP_TEST_MAIN(TestFormUploadBrowser)
#include "tst_formuploadbrowser.moc"
