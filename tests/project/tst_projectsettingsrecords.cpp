/*
 * Tests a project's settings records and the commands that walk all its pages, using a small
 * component that holds a link, a picture and a title. Most project tests follow one path: a
 * component is set up, written to XML, inserted as a page and read back through firstComponent
 * before and after a command runs. SyncRecordCollector records update uids in visiting order, so
 * that two walks can be compared entry by entry. The settings tests need no project and are driven
 * by data rows. The component class must be registered before a page is inserted, which
 * initTestCase does.
 */
#include "AppTestMain.h"
#include "ApplicationUtils.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "HTMLUtils.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectControlWorkingFolders.h"
#include "Project/ProjectDebugSettings.h"
#include "Project/ProjectThirdPartyApiSettings.h"
#include "Project/SExplorerLinksFormForPageGeneration.h"
#include "ProjectTestHelpers.h"
#include "SmtMultiLangTextItem.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SExplorerProject.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A component holding a link, a picture and a translatable title.
class LinkTestComponent : public TestComponent
{
    S_OBJECT(LinkTestComponent)
public:
    // The base class syncs its own part first, then each member goes under its own key. Pages are
    // inserted by way of XML, so a member left out here would not reach the component that the
    // tests read back.
    void sync() override
    {
        TestComponent::sync();
        SContext &c = context();
        c.sync(QStringLiteral("link"), link);
        c.sync(QStringLiteral("picture"), picture);
        c.sync(QStringLiteral("title"), title);
    }

    // Makes the link a send-form link posting the fields.
    EntityLinkSendForm *makeSendFormLink(const QString &sendButton, const QStringList &fields,
                                         const QString &enMessage = QString())
    {
        auto *target = new EntityLinkSendForm;
        target->formSyncInstance().setUuidSendButton(sendButton);
        // This uid is only a starting value: tests that compare uids read the current one from the
        // inserted page instead of expecting this text.
        target->formSyncInstance().setUuidUpdate(QStringLiteral("form-before"));
        target->sendProperties().setSelectedInputs(fields);
        // Passing true to get() creates the language record when it is missing. Without a message
        // no record is made, and formsSettingsOfAPage relies on that in its last check.
        if (!enMessage.isEmpty())
            target->multilingual().get(QStringLiteral("en"), true)->setSuccessMessage(enMessage);
        // Type and target are set independently, so a test can change the type to LINK_URL
        // afterwards and keep the form target in place.
        link.setType(LINK_SEND_FORM);
        link.setTarget(target);
        return target;
    }
    // Components show the explorers the objects they hold.
    void exploreChildren(SExplorer *explorer) override
    {
        link.explore(explorer);
        picture.explore(explorer);
        title.explore(explorer);
    }
    // Looks at the target alone and not at the link's type, so a form behind a LINK_URL link can
    // still be read. The result is null when the target is of another class.
    EntityLinkSendForm *sendForm() { return dynamic_cast<EntityLinkSendForm *>(link.linkTarget()); }

    EntityLink link;
    WebImageSource picture;
    SmtMultiLangTextItem title;
};

// Every synchronizable record a project walk meets, with its update uid.
class SyncRecordCollector : public SExplorerProject
{
public:
    // Objects that are not synchronizable fail the cast and are skipped. The others are appended
    // in the order the walk meets them, which forceRebuildWebsite needs for its comparison by
    // index.
    void handle(Serializable *object) override
    {
        if (auto *record = dynamic_cast<BaseSynchronizableObject *>(object))
            records.append({record->className(), record->uuidUpdate()});
    }
    // The class name comes first in each pair, the update uid second.
    QList<QPair<QString, QString>> records;
};

// The page must hold at least one item, since first() needs a non-empty list. The cast gives null
// if that item is not a LinkTestComponent.
LinkTestComponent *firstComponent(BasePage *page)
{
    return dynamic_cast<LinkTestComponent *>(page->pageData()->items().first());
}

// Inserts a page holding one component made by the setup; the page.
BasePage *insertPageWith(Project *project, const std::function<void(LinkTestComponent *)> &setup)
{
    // The component passed to the setup lives in this temporary document and only its XML reaches
    // the project. Tests must therefore fetch the page's own component with firstComponent and not
    // keep the setup's pointer.
    PageData document;
    auto *component = new LinkTestComponent;
    setup(component);
    document.items().append(component);
    return project->insertPageFromXml(document.toString());
}

} // namespace

// The project's settings records and the visitors and commands that walk
// the whole project.
class TestProjectSettingsRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void analyticsSnippet_data();
    void analyticsSnippet();
    void workingFolders_data();
    void workingFolders();
    void debugMessages();
    void forceRebuildWebsite();
    void initFormLinksRenewsFormScripts();
    void pageSaveNamesTheFormScriptAfterItsButton();
    void formsSettingsOfAPage();
    void pastedPagesGetFreshTextIdentifiers();
    void forceTextIndexationRebuild();
};

void TestProjectSettingsRecords::initTestCase()
{
    // Ties the class to its name before any test runs, so that a component read from a page's XML
    // comes back as a LinkTestComponent and the cast in firstComponent succeeds.
    Serializable::initClassIdOf<LinkTestComponent>(QStringLiteral("LinkTestComponent"));
}

void TestProjectSettingsRecords::analyticsSnippet_data()
{
    QTest::addColumn<bool>("perLanguage");
    QTest::addColumn<QString>("globalCode");
    QTest::addColumn<QString>("frCode");
    // The id expected inside the snippet. An empty value means that no snippet at all is expected,
    // not a snippet with an empty id.
    QTest::addColumn<QString>("written");
    QTest::newRow("one code for every language") << false << "G-AB12CD" << QString() << "G-AB12CD";
    QTest::newRow("surrounding blanks and line breaks removed") << false << " \nG-AB12CD \n"
                                                                << ""
                                                                << "G-AB12CD";
    QTest::newRow("older measurement id") << false << "UA-123456-7" << QString() << "UA-123456-7";
    QTest::newRow("per language: the language's code") << true << "G-GLOBAL"
                                                       << "G-FRENCH"
                                                       << "G-FRENCH";
    QTest::newRow("per language without an entry: none, despite the global code")
        << true << "G-GLOBAL" << QString() << QString();
    QTest::newRow("no code") << false << QString() << QString() << QString();
    QTest::newRow("a crafted code that would close the script string is refused")
        << false << "G-1');alert(document.cookie);//" << QString() << QString();
    QTest::newRow("a crafted code carrying markup is refused")
        << false << "G-1\"></script><script>alert(1)</script>" << QString() << QString();
    QTest::newRow("inner blanks are no id") << false << "G-AB 12" << QString() << QString();
}

void TestProjectSettingsRecords::analyticsSnippet()
{
    QFETCH(bool, perLanguage);
    QFETCH(QString, globalCode);
    QFETCH(QString, frCode);
    QFETCH(QString, written);
    ProjectThirdPartyApiSettings settings;
    // The order of these calls matters. This one stores the global code while the per-language
    // switch has not been set; once it is on, the same call stores the code of "fr". With G-GLOBAL
    // and then G-FRENCH the getter gives G-FRENCH, and without the second call it gives an empty
    // code.
    settings.setGoogleAnalyticsCode(QStringLiteral("fr"), globalCode);
    settings.setCodeLangDependant(perLanguage);
    if (!frCode.isEmpty())
        settings.setGoogleAnalyticsCode(QStringLiteral("fr"), frCode);
    // The getter returns the code exactly as it was stored, blanks included: " \nG-AB12CD \n"
    // comes back whole, and only the snippet below carries the trimmed G-AB12CD.
    QCOMPARE(settings.googleAnalyticsCode(QStringLiteral("fr")), perLanguage ? frCode : globalCode);

    // One arg() call fills both %1 places, since QString replaces every occurrence of the lowest
    // numbered marker.
    const QString expected =
        written.isEmpty()
            ? QString()
            : QStringLiteral(
                  "<!-- Google Analytics -->\n"
                  "<script async src=\"https://www.googletagmanager.com/gtag/js?id=%1\"></script>\n"
                  "<script>\n"
                  "window.dataLayer = window.dataLayer || [];\n"
                  "function gtag(){dataLayer.push(arguments);}\n"
                  "gtag('js', new Date());\n"
                  "gtag('config', '%1');\n"
                  "</script>\n"
                  "<!-- End Google Analytics -->\n")
                  .arg(written);
    QCOMPARE(settings.analyticsSnippet(QStringLiteral("fr")), expected);
}

void TestProjectSettingsRecords::workingFolders_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("retrieveFolder");
    QTest::newRow("a slash is added") << "/home/u/pics"
                                      << "/home/u/pics/"
                                      << "/home/u/pics/";
    QTest::newRow("a final slash is kept") << "/home/u/pics/"
                                           << "/home/u/pics/"
                                           << "/home/u/pics/";
    QTest::newRow("empty stays empty; pictures are retrieved into the system folder")
        << QString() << QString() << ApplicationUtils::pathImages();
}

void TestProjectSettingsRecords::workingFolders()
{
    QFETCH(QString, stored);
    QFETCH(QString, folder);
    QFETCH(QString, retrieveFolder);
    ProjectControlWorkingFolders folders;
    // The same text goes into all three settings, so a row shows where they differ: for an empty
    // value the first two getters stay empty, while the retrieve folder falls back to the system's
    // images folder.
    folders.setImagesFolder(stored);
    folders.setFilesFolder(stored);
    folders.setRetrieveImagesFolder(stored);
    QCOMPARE(folders.imagesFolder(), folder);
    QCOMPARE(folders.filesFolder(), folder);
    QCOMPARE(folders.retrieveImagesFolder(), retrieveFolder);
}

void TestProjectSettingsRecords::debugMessages()
{
    QCOMPARE(ProjectDebugSettings::activeMessage(), QStringLiteral("Debug mode is activated"));
    QCOMPARE(ProjectDebugSettings::bigActiveMessage(),
             QStringLiteral("BIG message : Debug mode is activated"));
}

// Checks that a forced rebuild renews the update uid of every record except pictures, empties the
// sync folder, clears both loggers and writes the changed page to disk.
void TestProjectSettingsRecords::forceRebuildWebsite()
{
    ScopedHome home;
    // Declared before the project so that it outlives it: locals are destroyed in reverse order,
    // and the folder is deleted with this object.
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    BasePage *page = insertPageWith(project.get(), [](LinkTestComponent *c) {
        c->makeSendFormLink(QStringLiteral("btn"), {QStringLiteral("name")});
        c->picture.setUuidRes(QStringLiteral("res"));
        c->picture.setUuidUpdate(QStringLiteral("picture-before"));
    });
    QVERIFY(page);
    QVERIFY(project->save());
    // Taken after the save, so that uids set by inserting or saving the page belong to the
    // starting state and only the command's changes show up later.
    SyncRecordCollector before;
    project->visitItems(&before);

    // A site in both generation folders.
    for (int type : {1, 2}) {
        // The name is joined without a separator, so the generation folder path has to end with a
        // slash.
        const QString site = project->generationFolderPath(type);
        QVERIFY(QDir().mkpath(site + "trvo_res"));
        QVERIFY(writeFile(site + "index.html", "<html/>"));
    }
    for (int type : {1, 2}) {
        // Gives each logger both a met key and a list of generated files, so that the checks after
        // the command have something that must disappear.
        project->syncLogger(type)->markKeyMet(QStringLiteral("key"));
        project->syncLogger(type)->setGeneratedFiles(QStringLiteral("key"), {QStringLiteral("index.html")});
    }

    ProjectCommands::forceRebuildWebsite(project.get());

    SyncRecordCollector after;
    project->visitItems(&after);
    QCOMPARE(after.records.size(), before.records.size());
    // Guards against an empty comparison: the loop below would pass without checking anything if
    // the walk had met no records.
    QVERIFY(before.records.size() > 2);
    for (int i = 0; i < before.records.size(); ++i) {
        const bool resource = before.records.at(i).first == QLatin1String("WebImageSource");
        QCOMPARE(after.records.at(i).first, before.records.at(i).first);
        // Compares two truths: the uid is unchanged exactly when the record is a WebImageSource. A
        // picture that was renewed fails here, and so does any other record that kept its uid.
        QCOMPARE(after.records.at(i).second == before.records.at(i).second, resource);
        // A renewed uid must hold a value, as clearing it would also count as a change in the line
        // above.
        QVERIFY(resource || !after.records.at(i).second.isEmpty());
    }
    QVERIFY(QDir(project->syncFolderPath()).isEmpty());
    for (int type : {1, 2}) {
        QVERIFY(!project->syncLogger(type)->hasKey(QStringLiteral("key")));
        QVERIFY(!project->syncLogger(type)->isKeyMet(QStringLiteral("key")));
    }
    // The page holding renewed records was written.
    const QString newFormUid = firstComponent(page)->sendForm()->formSyncInstance().uuidUpdate();
    QVERIFY(fileContent(page->pageData()->getFilepath()).contains(newFormUid.toUtf8()));
}

// Compares two pages, one with an active send-form link and one whose form sits behind a URL link.
// Only the active form may get a new update uid, and its page must be saved with it.
void TestProjectSettingsRecords::initFormLinksRenewsFormScripts()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    BasePage *form = insertPageWith(project.get(), [](LinkTestComponent *c) {
        c->makeSendFormLink(QStringLiteral("btn"), {QStringLiteral("name")});
        c->picture.setUuidUpdate(QStringLiteral("picture-before"));
    });
    BasePage *url = insertPageWith(project.get(), [](LinkTestComponent *c) {
        // A target of a send form behind a link of another kind is no form.
        c->makeSendFormLink(QStringLiteral("btn2"), {});
        c->link.setType(LINK_URL);
    });
    QVERIFY(project->save());
    // Inserted pages have update uids of their own.
    const QString before = firstComponent(form)->sendForm()->formSyncInstance().uuidUpdate();
    const QString dormant = firstComponent(url)->sendForm()->formSyncInstance().uuidUpdate();
    QVERIFY(!before.isEmpty() && !dormant.isEmpty());

    ProjectCommands::initFormLinks(project.get());
    const QString renewed = firstComponent(form)->sendForm()->formSyncInstance().uuidUpdate();
    QVERIFY(renewed != before);
    QVERIFY(!renewed.isEmpty());
    // The picture still has the uid given in the setup, so neither the insertion, the save nor the
    // command touches it. Contrast forceRebuildWebsite, where the other records of the page are
    // renewed too.
    QCOMPARE(firstComponent(form)->picture.uuidUpdate(), QStringLiteral("picture-before"));
    QCOMPARE(firstComponent(url)->sendForm()->formSyncInstance().uuidUpdate(), dormant);
    QVERIFY(fileContent(form->pageData()->getFilepath()).contains(renewed.toUtf8()));
}

void TestProjectSettingsRecords::pageSaveNamesTheFormScriptAfterItsButton()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    BasePage *page = insertPageWith(project.get(), [](LinkTestComponent *c) {
        c->makeSendFormLink(QStringLiteral("../elsewhere"), {QStringLiteral("name")});
    });
    QVERIFY(page->save());
    LinkTestComponent *component = firstComponent(page);
    // The button id typed in the setup is gone: after a save it is derived from the component's
    // own uid, in a form that suits a folder name.
    QCOMPARE(component->sendForm()->formSyncInstance().uuidSendButton(),
             HTMLUtils::formatCompliantFolder(component->getUID()));

    // A document from elsewhere cannot lead the script out of its folder.
    FormSyncInstance crafted;
    // Relies on a fresh instance writing its empty button id as a self-closing element. The check
    // that follows fails if that text was not found and nothing was replaced.
    const QString xml =
        crafted.toString().replace(QStringLiteral("<uuid_send_button/>"),
                                   QStringLiteral("<uuid_send_button>../../x</uuid_send_button>"));
    QVERIFY(xml.contains("../../x"));
    FormSyncInstance read;
    QVERIFY(read.fromString(xml));
    // Each dot and slash becomes one underscore: the six characters of "../../" give six
    // underscores, followed by the x.
    QCOMPARE(read.uuidSendButton(), QStringLiteral("______x"));
}

void TestProjectSettingsRecords::formsSettingsOfAPage()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    project->projectData().langSettings().addEntry(ProjectLangSettingsEntry(QStringLiteral("en")));
    // This page is filled directly and never saved or inserted, so the button ids stay as typed. A
    // save would rename them after their components, and the keys "btn" and "other" expected below
    // would not exist.
    PageData page;
    // The order counts: the second setup must follow the first to replace its entry, and the last
    // check picks the third by its index.
    const QList<std::function<void(LinkTestComponent *)>> setups = {
        [](LinkTestComponent *c) {
            c->makeSendFormLink("btn", {"name", "mail"}, "Thanks");
        },
        // Shares the send button of the first: replaces its entry.
        [](LinkTestComponent *c) { c->makeSendFormLink("btn", {"phone"}, "Merci"); },
        [](LinkTestComponent *c) { c->makeSendFormLink("other", {}); },
        [](LinkTestComponent *c) {
            c->makeSendFormLink("url", {"x"});
            c->link.setType(LINK_URL);
        },
    };
    for (const auto &setup : setups) {
        auto *component = new LinkTestComponent;
        setup(component);
        page.items().append(component);
    }

    SynchronizationProjectContext sync;
    sync.setGenerationType(1);
    sync.setProject(project.get());
    const GenerationPageLangContext language(project->projectData().langSettings(), QStringLiteral("en"));
    ComponentGenerationContext context(&sync, nullptr, language);
    // The explorer works through a pointer to the context, which in turn points to sync, so all
    // three have to stay alive until the forms have been read.
    SExplorerLinksFormForPageGeneration explorer(&context);
    explorer.setLangKey(LangKey(QStringLiteral("en"), false));
    page.exploreLinks(&explorer);

    // The site is in French only: the page's own answers are the site's
    // French texts, the success message too when none was typed.
    const QJsonObject answers{
        {"failure_message",
         QStringLiteral("Le formulaire n'a pas pu être envoyé. Veuillez réessayer plus tard.")},
        {"file_size_message", QStringLiteral("Le fichier est trop volumineux.")},
        {"invalid_message", QStringLiteral("Veuillez vérifier les valeurs saisies.")},
        {"mandatory_message", QStringLiteral("Veuillez remplir les champs obligatoires.")}};
    // Both expected forms start as copies of the shared answers and then get their own fields,
    // success message and url. The button id is a folder in the url, so "btn" leads to
    // php/btn/form.php.
    QJsonObject button = answers;
    button.insert("fields", QJsonArray{"phone"});
    button.insert("success_message", "Merci");
    button.insert("url", "./trvo_res/generated/php/btn/form.php");
    QJsonObject other = answers;
    other.insert("fields", QJsonArray());
    other.insert("success_message", QStringLiteral("Formulaire envoyé avec succès !"));
    other.insert("url", "./trvo_res/generated/php/other/form.php");
    // Comparing the whole object also proves what is absent: there is no "url" entry, since that
    // link is not a send-form link, and nothing is left of "name", "mail" or "Thanks" from the
    // first component.
    QCOMPARE(explorer.forms(), (QJsonObject{{"btn", button}, {"other", other}}));
    // Generating asks for no language record.
    auto *third = dynamic_cast<LinkTestComponent *>(page.items().at(2));
    // Passing false looks the record up without creating it. This form was made without a message,
    // so a null result shows that the exploration added no record while falling back to the site's
    // text.
    QVERIFY(!third->sendForm()->multilingual().get(QStringLiteral("en"), false));
}

void TestProjectSettingsRecords::pastedPagesGetFreshTextIdentifiers()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    LinkTestComponent original;
    original.title.setPlainText(QStringLiteral("en"), QStringLiteral("Hello"));
    // Gives the original an identifier to compare with; otherwise the final check could pass
    // merely because the original had none.
    original.title[QStringLiteral("en")].renewTextIdentifier();
    const QString identifier = original.title[QStringLiteral("en")].textIdentifier();
    QVERIFY(!identifier.isEmpty());

    BasePage *page = insertPageWith(project.get(), [&original](LinkTestComponent *c) { c->copy(original); });
    QVERIFY(page);
    SmtTextTranslatableItem &copied = firstComponent(page)->title[QStringLiteral("en")];
    QCOMPARE(copied.toPlainText(), QStringLiteral("Hello"));
    QVERIFY(!copied.textIdentifier().isEmpty());
    // The text is carried over but its identifier is not, so the original and the pasted page
    // never share one.
    QVERIFY(copied.textIdentifier() != identifier);
}

void TestProjectSettingsRecords::forceTextIndexationRebuild()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    BasePage *page = insertPageWith(project.get(), [](LinkTestComponent *) {});
    // Entries are stored for both the page and the project. The command is expected to remove
    // them, not to switch their value, as the checks for empty maps show.
    page->pageData()->fullTextDatas().textModifications().insert(QStringLiteral("en"), false);
    project->projectData().fullTextDatas().textModifications().insert(QStringLiteral("en"), false);
    // Puts the entries on disk first, so that the file read at the end can only be free of them if
    // the command wrote the page again.
    QVERIFY(project->save());

    ProjectCommands::forceTextIndexationRebuild(project.get());
    QVERIFY(project->projectData().fullTextDatas().textModifications().isEmpty());
    QVERIFY(page->pageData()->fullTextDatas().textModifications().isEmpty());
    // The command saves the page itself, leaving no pending change for the caller to write.
    QVERIFY(!page->isModified());
    // Reads the file into a separate document, because the page in memory could be right while the
    // file still held the old entries.
    PageData written;
    QVERIFY(written.read(page->pageData()->getFilepath()));
    QVERIFY(written.fullTextDatas().textModifications().isEmpty());
}

APP_TEST_MAIN(TestProjectSettingsRecords)
#include "tst_projectsettingsrecords.moc"
