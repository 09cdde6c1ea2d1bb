/*
 * Saves pages holding a form and compares the form's identifier and update uid with their starting
 * values, in memory and in the page's file. The tests that need a project load one in their own
 * temporary folder and insert the page there with insertPageWithForm(); formOf() then reaches the
 * form which that page really holds. The reading of a hostile identifier is tested on bare forms,
 * without a project.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/PageData.h"
#include "HTMLUtils.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectCommands.h"
#include "ProjectTestHelpers.h"

namespace {

// Inserts a page holding one form whose script was already named and
// published; the page.
BasePage *insertPageWithForm(Project *project)
{
    // The document serves only to produce XML. The inserted page builds its own form from that
    // text, so the one made here is not the one to check afterwards.
    PageData document;
    auto *form = new DataItemForm;
    // Recognisable starting values: a save that left them alone would show.
    form->setUuidSendButton(QStringLiteral("published"));
    form->sendProps().syncInstance().setUuidUpdate(QStringLiteral("before"));
    document.items().append(form);
    return project->insertPageFromXml(document.toString());
}

// Needs a page with at least one item; a first item of another class gives null.
DataItemForm *formOf(BasePage *page)
{
    return dynamic_cast<DataItemForm *>(page->pageData()->items().first());
}

} // namespace

// The identifier of a second-generation form, which names its script's
// folder and binds its inputs: made from the form's uid at each save of
// its page, folder-safe whatever the file says; and the update uid that
// makes the next publication write the form's script again.
class TestFormIdentifier : public QObject
{
    Q_OBJECT

private slots:
    void aPageSaveNamesTheFormAfterItsUid()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        BasePage *page = insertPageWithForm(project.get());
        QVERIFY(page);
        QVERIFY(page->save());
        DataItemForm *form = formOf(page);
        // The "published" from the XML is replaced, although it was a usable name: the uid alone
        // decides.
        QCOMPARE(form->uuidSendButton(), HTMLUtils::formatCompliantFolder(form->getUID()));
        QVERIFY(fileContent(page->pageData()->getFilepath()).contains(form->uuidSendButton().toUtf8()));
    }

    void eachSaveRenewsTheUpdateUid()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        BasePage *page = insertPageWithForm(project.get());
        QVERIFY(page);
        // Starts with the value from the XML, so the first save must already change it; after two
        // saves all three values differ.
        QStringList updates{QStringLiteral("before")};
        for (int save = 0; save < 2; ++save) {
            QVERIFY(page->save());
            const QString update = formOf(page)->sendProps().syncInstance().uuidUpdate();
            QVERIFY(!update.isEmpty());
            QVERIFY2(!updates.contains(update), qPrintable(update));
            updates << update;
        }
    }

    void aStoredIdentifierReadsFolderSafe()
    {
        DataItemForm form;
        const QString xml =
            form.toString().replace(QStringLiteral("<uuid_send_button/>"),
                                    QStringLiteral("<uuid_send_button>../../x</uuid_send_button>"));
        // Guards the replacement above: if the empty element were written in another form, nothing
        // would be replaced and the test would check nothing.
        QVERIFY(xml.contains(QStringLiteral("../../x")));
        DataItemForm read;
        QVERIFY(read.fromString(xml));
        // Each dot and slash becomes one underscore: the six characters of "../../" give six
        // underscores before the x, and no path can leave the folder.
        QCOMPARE(read.uuidSendButton(), QStringLiteral("______x"));
    }

    void applyingTheSettingsRenewsEveryForm()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        // Two pages, so that a renewal which stops after the first form is noticed.
        QList<BasePage *> pages{insertPageWithForm(project.get()), insertPageWithForm(project.get())};
        QVERIFY(pages.at(0) && pages.at(1));
        QVERIFY(project->save());
        // Taken after the save, which may itself renew the uid; the renewed one is therefore
        // compared with both this value and the first.
        const QString saved = formOf(pages.at(0))->sendProps().syncInstance().uuidUpdate();

        ProjectCommands::initFormLinks(project.get());
        for (BasePage *page : pages) {
            const QString renewed = formOf(page)->sendProps().syncInstance().uuidUpdate();
            QVERIFY(!renewed.isEmpty());
            QVERIFY(renewed != QLatin1String("before") && renewed != saved);
            // No save is called here after initFormLinks(), so it has to write the pages itself.
            QVERIFY(fileContent(page->pageData()->getFilepath()).contains(renewed.toUtf8()));
        }
    }
};

APP_TEST_MAIN(TestFormIdentifier)
#include "tst_formidentifier.moc"
