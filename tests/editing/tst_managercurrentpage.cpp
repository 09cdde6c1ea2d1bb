/*
 * Checks how ManagerCurrentPage keeps track of the page being edited: the pages that link to it,
 * what a save writes, its settings dialog, and what remains once pages or the whole project are
 * gone. Many tests build a LinkedProject, describe links in a short notation, make a page current
 * and compare the manager's lists by label. The links have to be in place before the page becomes
 * current, because the lists are read right after that call. Saving also needs a View registered
 * in GuiObjectHandler, whose scene carries the modified flag. The manager, the handler and the
 * project proxy are shared by the whole process, so the fixture's destructor and cleanup() reset
 * them between tests.
 */
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LogCapture.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"
#include "SignalRecorder.h"

#include <QDialog>
#include <QSpinBox>
#include <QTimer>

namespace {

// A component holding one link, which it hands to link explorers.
class LinkingComponent : public TestComponent
{
    // Together with the registration in initTestCase(), this lets a component of this class be
    // written to a page file and created again from it by its class name.
    S_OBJECT(LinkingComponent)
public:
    // The base class syncs its own data first, then the link follows under its own key; without
    // this the link would be lost when the page is written.
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("link"), mLink);
    }
    // This is how the link is found at all: an explorer walking through the page's items sees the
    // link because it is passed on here.
    void exploreChildren(SExplorer *explorer) override { mLink.explore(explorer); }
    EntityLink mLink;
};

// A loaded project made open through the proxy, with the pages "A", "B",
// "C" besides the home page and the two master templates; the pages "B"
// and "C" hold the anchors "x" and "y".
struct LinkedProject
{
    // The proxy gets a plain pointer while the unique_ptr stays the owner, which is why the
    // destructor must take the project out of the proxy before it is deleted.
    LinkedProject()
    {
        project = loadProject(projectFolder(dir));
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        byLabel.insert("home", project->homePage());
        byLabel.insert("master", project->masterTemplate());
        byLabel.insert("bottom", project->masterBottomTemplate());
        for (const char *label : {"A", "B", "C"}) {
            // A page is made by writing an empty document with a label to XML and inserting that,
            // so the project creates its page object itself.
            PageData document;
            document.setLabel(label);
            BasePage *page = project->insertPageFromXml(document.toString());
            byLabel.insert(label, page);
            // "A" gets no anchors. A link such as "B>A#x" would therefore find no anchor and be
            // given the uid "gone".
            if (QByteArray(label) != "A") {
                // The key is the page label followed by the anchor name, for example "Bx" for the
                // anchor "x" of page "B".
                for (const char *anchor : {"x", "y"})
                    anchors.insert(QString(label) + anchor, addAnchor(page));
            }
        }
        // Writes the anchors to disk, so later comparisons of file contents start from complete
        // files.
        project->save();
    }
    // Runs while the pages still exist, since members are destroyed after the body. The current
    // page is dropped first, then the project is taken out of the proxy. The project is null when
    // a test has released it, and the proxy is then left alone.
    ~LinkedProject()
    {
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        if (project)
            ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    // Returns the uid because links name an anchor by its uid and not by its name.
    static QString addAnchor(BasePage *page)
    {
        auto *anchor = new DataWebAnchor();
        page->pageData()->items().append(anchor);
        return anchor->getUID();
    }

    // "A>B": a page link from A to B; "A>B#x": to B's anchor x; "A~B#x": a
    // page link whose target names B's anchor x.
    void addLink(const QString &description)
    {
        const bool toAnchor = description.contains('~');
        // Traced for "C>B#x": the first split gives "C" and "B#x", the second "B" and "x", and the
        // key looked up is "Bx".
        const QStringList ends = description.split(QRegularExpression("[>~]"));
        const QStringList target = ends.at(1).split('#');
        // Without "#" the uid stays empty and the link names the page alone. With an unknown
        // anchor, as in "A>B#gone", the key "Bgone" is not found and the uid becomes "gone", which
        // belongs to no anchor.
        const QString anchorUid =
            target.size() > 1 ? anchors.value(target.at(0) + target.at(1), "gone") : QString();
        auto *component = new LinkingComponent();
        // The type is set to a page link in both cases; with "~" the target is an anchor reference
        // all the same, so type and target disagree on purpose.
        component->mLink.setType(LINK_PAGE);
        if (toAnchor) {
            auto *ref = new EntityRefAnchor();
            ref->setAnchorUid(anchorUid);
            component->mLink.setTarget(ref);
        } else {
            auto *ref = new EntityRefPage();
            // The label must be one of the fixture's own, since value() gives null for an unknown
            // one.
            ref->setPageUid(byLabel.value(target.at(0))->uid());
            ref->setAnchorUid(anchorUid);
            component->mLink.setTarget(ref);
        }
        // The link is added in memory and not saved, so the file of the linking page does not have
        // it until that page is written again.
        byLabel.value(ends.at(0))->pageData()->items().append(component);
    }

    // Sorted, so the expected lists do not depend on the order in which the manager found the
    // pages. A page the fixture does not know appears as "?" and makes the comparison fail.
    QStringList labels(const QList<BasePage *> &pages) const
    {
        QStringList found;
        for (BasePage *page : pages)
            found << byLabel.key(page, "?");
        found.sort();
        return found;
    }

    QString filePath(const QString &label) const { return byLabel.value(label)->pageData()->getFilepath(); }

    // Declared before the project and so destroyed after it: the folder is still there while the
    // project is being deleted.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    // Plain pointers that are not cleared when a page is removed, so a test must not use the entry
    // of a page once it has been deleted.
    QMap<QString, BasePage *> byLabel;
    QMap<QString, QString> anchors;
};

// The first modal dialog shown, or null.
QDialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // Hidden dialogs are top-level widgets too, hence the test of visibility.
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The current page: its links, its save sequence, its settings and its end.
class TestManagerCurrentPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        // The test class is not among the program's own components, so it has to be registered
        // before a page holding it can be read back.
        Serializable::initClassIdOf<LinkingComponent>(QStringLiteral("LinkingComponent"));
    }
    // Handler and manager outlive each test, while the views given to the handler are locals of
    // the tests. Both pointers are dropped here so that the next test starts without a view and
    // without a page.
    void cleanup()
    {
        GuiObjectHandler::instance()->setView(nullptr);
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    }

    // The rows use the notation of addLink(). An expected anchor entry reads "anchor:pages", so
    // "x:A,C" means that the pages A and C link to the anchor x of the current page.
    void linkingPages_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("linking");
        QTest::addColumn<QStringList>("anchorLinks");
        QTest::newRow("no page links to it") << QStringList{"A>C"} << "B" << QStringList() << QStringList();
        QTest::newRow("a page link") << QStringList{"A>B"} << "B" << QStringList{"A"} << QStringList();
        QTest::newRow("two pages link to one anchor")
            << QStringList{"A>B#x", "C>B#x"} << "B" << QStringList{"A", "C"} << QStringList{"x:A,C"};
        QTest::newRow("each anchor lists its own pages")
            << QStringList{"A>B#x", "C>B#y", "home>B"} << "B" << QStringList{"A", "C", "home"}
            << QStringList{"x:A", "y:C"};
        // Two links from A to B with unknown anchors: A is listed once among the linking pages,
        // and under neither anchor.
        QTest::newRow("an anchor the page does not hold counts the page only")
            << QStringList{"A>B#gone", "A>B#Cx"} << "B" << QStringList{"A"} << QStringList();
        // A link from B to its own anchor puts B neither in the list of pages nor under the
        // anchor.
        QTest::newRow("the page's own links are not explored")
            << QStringList{"B>B#x"} << "B" << QStringList() << QStringList();
        // The link names B's anchor through an anchor reference but has the type of a page link;
        // since the two do not fit, A is not listed.
        QTest::newRow("a page link holding an anchor target counts for no page")
            << QStringList{"A~B#x"} << "B" << QStringList() << QStringList();
        // Template layers are listed in their own right, under their own labels, next to ordinary
        // pages.
        QTest::newRow("links on a template layer count the layer")
            << QStringList{"master>B", "bottom>B#y"} << "B" << QStringList{"bottom", "master"}
            << QStringList{"y:bottom"};
    }
    // Compares the manager's two views of the same links: the pages linking to the current page,
    // and for each of its anchors the pages linking to that anchor.
    void linkingPages()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, current);
        QFETCH(QStringList, linking);
        QFETCH(QStringList, anchorLinks);
        LinkedProject fixture;
        for (const QString &link : links)
            fixture.addLink(link);
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        // The spy is made before the page is set, because loaded() is emitted during
        // setCurrentPage(), as the count taken right after it shows.
        QSignalSpy loaded(manager, &ManagerCurrentPage::loaded);

        manager->setCurrentPage(fixture.byLabel.value(current));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(manager->currentPage(), fixture.byLabel.value(current));
        QCOMPARE(fixture.labels(manager->linkingPages()), linking);
        QStringList found;
        // Asks for both anchors by the uid the fixture recorded, then leaves out those without
        // pages, so rows without anchor links can expect an empty list.
        for (const QString anchor : {"x", "y"}) {
            const QStringList pages =
                fixture.labels(manager->pagesLinkingToAnchor(fixture.anchors.value(current + anchor)));
            if (!pages.isEmpty())
                found << anchor + ":" + pages.join(',');
        }
        QCOMPARE(found, anchorLinks);
    }

    // Page A has no link to the layer but names it among its templates, and that use is enough to
    // count A as a linking page.
    void pagesUsingLayerLinkToIt()
    {
        LinkedProject fixture;
        PageTemplateData layerDocument;
        BasePage *layer = fixture.project->insertPageFromXml(layerDocument.toString());
        fixture.byLabel.insert("layer", layer);
        // The cast holds because the fixture made "A" from a PageData document.
        auto *pageA = static_cast<PageData *>(fixture.byLabel.value("A")->pageData());
        pageA->setTemplateUuids({layer->uid()});
        ManagerCurrentPage::instance()->setCurrentPage(layer);
        QCOMPARE(fixture.labels(ManagerCurrentPage::instance()->linkingPages()), QStringList{"A"});
    }

    // Setting no page clears the current page and nothing else: loaded() is not emitted, and the
    // lists still describe B, the page set before.
    void nullPageKeepsTheLists()
    {
        LinkedProject fixture;
        fixture.addLink("A>B#x");
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(fixture.byLabel.value("B"));
        // Created after B was set, so it counts what the null page does and not the first loading.
        QSignalSpy loaded(manager, &ManagerCurrentPage::loaded);
        manager->setCurrentPage(nullptr);
        QVERIFY(!manager->currentPage());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(fixture.labels(manager->linkingPages()), QStringList{"A"});
        QCOMPARE(fixture.labels(manager->pagesLinkingToAnchor(fixture.anchors.value("Bx"))),
                 QStringList{"A"});
    }

    // A links to an anchor of B, and C to B as a whole. Marking by page reaches both; marking by
    // anchor reaches A and must leave C untouched.
    void markLinkingPages_data()
    {
        QTest::addColumn<bool>("byAnchor");
        QTest::newRow("pages linking to the page") << false;
        QTest::newRow("pages linking to the anchor") << true;
    }
    void markLinkingPages()
    {
        QFETCH(bool, byAnchor);
        LinkedProject fixture;
        fixture.addLink("A>B#x");
        fixture.addLink("C>B");
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(fixture.byLabel.value("B"));
        if (byAnchor)
            manager->markAnchorLinkingPagesModified(fixture.anchors.value("Bx"));
        else
            manager->markLinkingPagesModified();
        QVERIFY(fixture.byLabel.value("A")->isModified());
        QCOMPARE(fixture.byLabel.value("C")->isModified(), !byAnchor);
        // The current page is the target of the links and is not marked itself in either case.
        QVERIFY(!fixture.byLabel.value("B")->isModified());
    }

    // "home" links to nothing here, so its row checks that removing an unrelated page leaves the
    // lists as they are.
    void removedPagesLeaveTheLists_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("currentKept");
        QTest::addColumn<QStringList>("linking");
        QTest::newRow("a linking page") << "A" << true << QStringList{"C"};
        QTest::newRow("a page unrelated to the current one") << "home" << true << QStringList{"A", "C"};
        // Removing the current page clears the pointer to it, but the lists of pages that linked
        // to it stay, as they do after setting a null page.
        QTest::newRow("the current page") << "B" << false << QStringList{"A", "C"};
    }
    void removedPagesLeaveTheLists()
    {
        QFETCH(QString, removed);
        QFETCH(bool, currentKept);
        QFETCH(QStringList, linking);
        LinkedProject fixture;
        fixture.addLink("A>B#x");
        fixture.addLink("C>B");
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(fixture.byLabel.value("B"));
        BasePage *removedPage = fixture.byLabel.value(removed);
        // Hands the role of home page to C first, so that the former home page is removed as an
        // ordinary page.
        if (removed == "home")
            fixture.project->setHomePage(fixture.byLabel.value("C"));
        QVERIFY(fixture.project->removePage(removedPage->uid()));
        QCOMPARE(manager->currentPage(), currentKept ? fixture.byLabel.value("B") : nullptr);
        QCOMPARE(fixture.labels(manager->linkingPages()), linking);
        // A is the one page linking to the anchor, so the anchor's list is empty just when A is
        // the page removed.
        const QStringList anchorPages = linking.contains("A") ? QStringList{"A"} : QStringList();
        QCOMPARE(fixture.labels(manager->pagesLinkingToAnchor(fixture.anchors.value("Bx"))), anchorPages);
        // The removed page is deleted by the event loop: never touched again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // These calls have no result to compare. They go through the lists after the removed page
        // is really gone, and would touch freed memory if it were still in one of them.
        manager->markLinkingPagesModified();
        manager->markAnchorLinkingPagesModified(fixture.anchors.value("Bx"));
    }

    // Unlike a null page, closing the project must empty the lists too, since the pages in them go
    // away with it.
    void projectCloseEmptiesEverything()
    {
        LinkedProject fixture;
        fixture.addLink("A>B#x");
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(fixture.byLabel.value("B"));
        // Closing through the proxy disposes of the project, so the fixture gives up its ownership
        // first; otherwise it would be deleted a second time.
        Project *project = fixture.project.release();
        QVERIFY(ProjectProxyGlobal::instance()->closeProject());
        // Carries out the pending deletions at once, without going back to an event loop, so the
        // checks below run with the pages gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manager->currentPage());
        QVERIFY(manager->linkingPages().isEmpty());
        // The anchor's uid is a string kept by the fixture, so it can still be asked for when the
        // anchor no longer exists.
        QVERIFY(manager->pagesLinkingToAnchor(fixture.anchors.value("Bx")).isEmpty());
        manager->markLinkingPagesModified();
        Q_UNUSED(project)
    }

    void changeCurrentPage_data()
    {
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("logged");
        QTest::newRow("a page is asked for, then shown") << true << QStringList{"selection", "view"} << 0;
        QTest::newRow("no page: logged, nothing asked") << false << QStringList() << 1;
    }
    // changeCurrentPage() only asks for a page: it emits the selection first and the request to
    // view second, and leaves the current page to whoever shows it.
    void changeCurrentPage()
    {
        QFETCH(bool, withPage);
        QFETCH(QStringList, events);
        QFETCH(int, logged);
        LinkedProject fixture;
        BasePage *page = withPage ? fixture.byLabel.value("A") : nullptr;
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(fixture.byLabel.value("B"));
        QStringList seen;
        // Both handlers write to one list, so the comparison also checks the order of the two
        // signals.
        QMetaObject::Connection selection =
            connect(manager, &ManagerCurrentPage::selectionPageChanged, this, [&](const QString &uid) {
                // Reads page->uid(), so in the row without a page this signal must not come at
                // all.
                QCOMPARE(uid, page->uid());
                seen << "selection";
            });
        QMetaObject::Connection view =
            connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestViewPage, this,
                    [&](const PageOpeningContext &context) {
                        QCOMPARE(context.page, page);
                        seen << "view";
                    });
        LogCapture log;
        manager->changeCurrentPage(page);
        // The handlers hold references to locals of this test, so they must be gone before it
        // returns.
        disconnect(selection);
        disconnect(view);
        QCOMPARE(seen, events);
        QCOMPARE(log.count(4, "changeCurrentPage(BasePage *page) page==null"), logged);
        // Showing the page makes it current, not the request.
        QCOMPARE(manager->currentPage(), fixture.byLabel.value("B"));
    }

    // The first row meets all three conditions, and each of the others lacks just one, so a
    // failure points to the condition that was not respected.
    void saveNeedsModifiedSceneAndPage_data()
    {
        QTest::addColumn<bool>("withView");
        QTest::addColumn<bool>("sceneModified");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<bool>("saved");
        QTest::newRow("modified scene and a current page") << true << true << true << true;
        QTest::newRow("no view registered") << false << true << true << false;
        QTest::newRow("scene not modified") << true << false << true << false;
        QTest::newRow("no current page") << true << true << false << false;
    }
    // Follows one expected value, "saved", through four effects: the signal, the file, the
    // modified state of the project and the flag of the scene.
    void saveNeedsModifiedSceneAndPage()
    {
        QFETCH(bool, withView);
        QFETCH(bool, sceneModified);
        QFETCH(bool, withPage);
        QFETCH(bool, saved);
        LinkedProject fixture;
        // The view exists in each row and is registered when the row asks for it, so its scene can
        // be examined at the end in all cases.
        View view(nullptr);
        view.editorScene()->setFlagModified(sceneModified);
        if (withView)
            GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        if (withPage)
            manager->setCurrentPage(fixture.byLabel.value("A"));
        const QByteArray before = fileContent(fixture.filePath("A"));
        QSignalSpy aboutToBeSaved(manager, &ManagerCurrentPage::currentPageAboutToBeSaved);

        manager->saveCurrentPage();
        QCOMPARE(aboutToBeSaved.count(), saved ? 1 : 0);
        QCOMPARE(fileContent(fixture.filePath("A")) != before, saved);
        // Saving a page leaves the project itself marked as modified: the page file is written,
        // and the project still has to be saved.
        QCOMPARE(fixture.project->isModified(), saved);
        // The flag is cleared by a save and by nothing else here. Without a registered view, a
        // modified scene stays modified: true and not saved gives true.
        QCOMPARE(view.editorScene()->isModified(), sceneModified && !saved);
    }

    // Goes through one complete save of B: the signal comes before the file is written, the layout
    // is carried to the other screen, then B and the page linking to it are on disk while C is
    // left as it was.
    void saveSequence()
    {
        LinkedProject fixture;
        // Two work screens are needed, so that there is another one for the layout to reach.
        fixture.project->projectData().respScreenSettings().mix().setFormats({"lg", "xs"});
        ScreenRespManager::instance()->changeScreen(ScreenResponsive("1024"));
        BasePage *page = fixture.byLabel.value("B");
        auto *component = new TestComponent();
        // Placed on the screen "1024" alone; its data for "320", checked at the end, can come from
        // nothing but the save.
        component->place("1024", QSize(300, 100), QPointF(500, 200));
        page->pageData()->items().append(component);
        // Makes A a linking page. The link is not on disk yet, so writing A changes its file.
        fixture.addLink("A>B");
        View view(nullptr);
        GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage *manager = ManagerCurrentPage::instance();
        manager->setCurrentPage(page);
        view.editorScene()->setFlagModified(true);
        QVERIFY(MainWindowTitleManager::instance()->isModificationPending());
        const QByteArray pageBefore = fileContent(fixture.filePath("B"));
        const QByteArray linkingBefore = fileContent(fixture.filePath("A"));
        const QByteArray otherBefore = fileContent(fixture.filePath("C"));
        // Starts as true, so the test also fails when the signal never comes. The handler compares
        // B's file with its former content at the moment of the signal.
        bool writtenBeforeSignal = true;
        connect(manager, &ManagerCurrentPage::currentPageAboutToBeSaved, this,
                [&] { writtenBeforeSignal = fileContent(fixture.filePath("B")) != pageBefore; });
        ScriptedMessageBoxes boxes;

        manager->saveCurrentPage();
        // The handler refers to locals of this test, and the manager lives on after it.
        disconnect(manager, &ManagerCurrentPage::currentPageAboutToBeSaved, this, nullptr);
        QVERIFY(!writtenBeforeSignal);
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!view.editorScene()->isModified());
        QVERIFY(!MainWindowTitleManager::instance()->isModificationPending());
        QVERIFY(!page->isModified());
        QVERIFY(fixture.project->isModified());
        // Reads the file back into a separate object, so the checks below concern what was written
        // and not the page in memory.
        std::unique_ptr<Serializable> written(
            Serializable::newInstanceFromString(QString::fromUtf8(fileContent(fixture.filePath("B")))));
        auto *document = dynamic_cast<BasePageData *>(written.get());
        QVERIFY(document);
        const QString lang = LanguageManager::instance()->currentLang();
        QVERIFY(document->fullTextDatas().isLanguageModified(lang));
        // The layout reaches the other work screen before the page is written.
        auto *writtenComponent = dynamic_cast<DataItemBase *>(document->items().last());
        QVERIFY(writtenComponent && writtenComponent->hasResponsiveData(ScreenResponsive("320")));
        // The linking page is written too, the others are left alone.
        QVERIFY(fileContent(fixture.filePath("A")) != linkingBefore);
        // Writing the linking page also cleared its modified mark, so no second save is left to do
        // for it.
        QVERIFY(!fixture.byLabel.value("A")->isModified());
        QCOMPARE(fileContent(fixture.filePath("C")), otherBefore);
    }

    // The two master templates appear on the pages, so saving one of them writes the pages again.
    // A further template layer or an ordinary page is written alone.
    void savingMasterWritesEveryPage_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("pagesWritten");
        QTest::newRow("the master template") << "master" << true;
        QTest::newRow("the master bottom template") << "bottom" << true;
        QTest::newRow("another template layer") << "layer" << false;
        QTest::newRow("a page") << "A" << false;
    }
    void savingMasterWritesEveryPage()
    {
        QFETCH(QString, saved);
        QFETCH(bool, pagesWritten);
        LinkedProject fixture;
        PageTemplateData layerDocument;
        // An ordinary template layer that no page uses, to set apart from the two master
        // templates.
        fixture.byLabel.insert("layer", fixture.project->insertPageFromXml(layerDocument.toString()));
        QMap<QString, QByteArray> before;
        // Takes the content of each file before the save, so that after it any file can be told as
        // written or untouched.
        for (const QString &label : fixture.byLabel.keys())
            before.insert(label, fileContent(fixture.filePath(label)));
        View view(nullptr);
        GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage::instance()->setCurrentPage(fixture.byLabel.value(saved));
        view.editorScene()->setFlagModified(true);

        ManagerCurrentPage::instance()->saveCurrentPage();
        for (const QString &label : fixture.byLabel.keys()) {
            BasePage *page = fixture.byLabel.value(label);
            // For "master" this expects the master itself and the pages home, A, B and C, but
            // neither "bottom" nor "layer": other templates are not pages and stay as they were.
            const bool expected = label == saved || (pagesWritten && page->kind() == BasePageData::TYPE_PAGE);
            // The label is given as the message, since a failure in the loop would not otherwise
            // tell which page it concerns.
            QVERIFY2((fileContent(fixture.filePath(label)) != before.value(label)) == expected,
                     qPrintable(label));
            QVERIFY(!page->isModified());
        }
    }

    // A save that cannot write must leave everything marked as modified, so that the user can try
    // again and nothing seems to be saved when it is not.
    void failedSaveKeepsChangesPending()
    {
        LinkedProject fixture;
        BasePage *page = fixture.byLabel.value("A");
        const QString path = fixture.filePath("A");
        QVERIFY(QFile::remove(path));
        // A folder now stands under the name of the page file. It cannot be opened as a file for
        // writing, which makes the save fail without relying on file permissions.
        QVERIFY(QDir().mkpath(path));
        View view(nullptr);
        GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage::instance()->setCurrentPage(page);
        view.editorScene()->setFlagModified(true);
        ScriptedMessageBoxes boxes;

        ManagerCurrentPage::instance()->saveCurrentPage();
        QVERIFY(view.editorScene()->isModified());
        QVERIFY(MainWindowTitleManager::instance()->isModificationPending());
        QVERIFY(page->isModified());
        // One message for one failed save, and it names the file concerned.
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY2(boxes.requests.first().text.contains(path), qPrintable(boxes.requests.first().text));

        // Once the file can be written, the next save writes it.
        QVERIFY(QDir(path).removeRecursively());
        // Nothing is edited in between: the scene is still marked as modified from the failed
        // attempt, and that is what lets this save go ahead.
        ManagerCurrentPage::instance()->saveCurrentPage();
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(!view.editorScene()->isModified());
        // Still the one message of the first attempt, so the second save succeeded without
        // another.
        QCOMPARE(boxes.requests.size(), 1);
    }

    // Accepting marks the scene in both cases, but marks the project and renews the sitemap key
    // for an ordinary page and not for a template layer.
    void pageSettings_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("projectModified");
        QTest::newRow("a page, accepted") << "A" << true << true;
        QTest::newRow("a template layer, accepted: the project is not marked") << "master" << true << false;
        QTest::newRow("a page, rejected") << "A" << false << false;
    }
    void pageSettings()
    {
        QFETCH(QString, label);
        QFETCH(bool, accept);
        QFETCH(bool, projectModified);
        LinkedProject fixture;
        BasePage *page = fixture.byLabel.value(label);
        View view(nullptr);
        GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage::instance()->setCurrentPage(page);
        const ScreenResponsive screen = ScreenRespManager::instance()->current();
        const int heightBefore = page->responsiveData(screen)->pageHeight();
        const QString sitemapKey = fixture.project->projectData().sitemapSyncInstance().uuidUpdate();
        QSignalSpy raised(GuiEditorSignalConnector::instance(),
                          &GuiEditorSignalConnector::importantDialogAboutToRaise);
        bool dialogShown = false;
        // Must be started before openPageSettings(), which does not return while its dialog is
        // open. The timer fires inside the dialog's own event loop and answers it from there.
        QTimer::singleShot(0, this, [&] {
            QDialog *dialog = shownDialog();
            // Also requires that the signal announcing the dialog was already sent, once, by the
            // time the dialog can be seen.
            dialogShown = dialog && raised.count() == 1;
            // With no dialog to answer, the flag stays false and the check after the call reports
            // it.
            if (!dialog)
                return;
            dialog->findChild<QSpinBox *>(QStringLiteral("edit_height_page"))->setValue(4321);
            accept ? dialog->accept() : dialog->reject();
        });

        ManagerCurrentPage::instance()->openPageSettings(&view);
        QVERIFY(dialogShown);
        // After a rejection the value typed in the field is dropped and the page keeps its former
        // height.
        QCOMPARE(page->responsiveData(screen)->pageHeight(), accept ? 4321 : heightBefore);
        QCOMPARE(view.editorScene()->isModified(), accept);
        QCOMPARE(fixture.project->isModified(), projectModified);
        // The sitemap key is compared before and after; it changes in just the row where the
        // project is marked as modified.
        QCOMPARE(fixture.project->projectData().sitemapSyncInstance().uuidUpdate() != sitemapKey,
                 projectModified);
    }

    // The user double-clicks an empty place of the page shown, types a new
    // height for the current screen and saves: the project read again has
    // that height, or the bottom of the lowest component when the height
    // typed lies above it.
    void pageHeightTypedInSettingsIsSaved_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("componentBottom");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("saved");
        QTest::newRow("a page made taller") << "page" << 300 << 1500 << 1500;
        QTest::newRow("a page made shorter") << "page" << 300 << 450 << 450;
        // The component ends at 800 and the height typed is 450, so the page stops at the larger
        // of the two, 800. In the row above, 450 lies below the component's end at 300 and is
        // taken as typed.
        QTest::newRow("a page made shorter than its lowest component stops at it")
            << "page" << 800 << 450 << 800;
        QTest::newRow("the master template") << "master" << 300 << 1300 << 1300;
    }
    void pageHeightTypedInSettingsIsSaved()
    {
        QFETCH(QString, shown);
        QFETCH(int, componentBottom);
        QFETCH(int, typed);
        QFETCH(int, saved);
        SceneFixture fixture;
        BasePage *page = shown == "page" ? static_cast<BasePage *>(fixture.page) : fixture.master();
        // The height at the start, 700, differs from each saved height in the table, so a dialog
        // without effect cannot pass.
        fixture.setPageHeight(page, 700);
        // The point is the centre of the component. With a height of 50, a centre 25 above the
        // wanted bottom puts the lower edge there: 275 + 25 = 300, or 775 + 25 = 800.
        addComponent(page, QPointF(100, componentBottom - 25), QSize(100, 50));
        fixture.show(page);
        QCOMPARE(fixture.scene->pageSize().height(), 700);
        bool answered = false;
        // The scene's page settings timer opens the dialog.
        const QMetaObject::Connection raised = connect(
            GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::importantDialogAboutToRaise,
            this, [&] {
                // Prepared at the moment the dialog is announced, just before it opens, so the
                // handler meets the dialog the double click brought up.
                onNextModalDialog<QDialog>([&](QDialog *dialog) {
                    dialog->findChild<QSpinBox *>(QStringLiteral("edit_height_page"))->setValue(typed);
                    dialog->accept();
                    answered = true;
                });
            });
        // Inside the page, which is 700 high, and to the right of the component, which spans 50 to
        // 150 across, so the double click falls on the page itself.
        const QPointF emptyPlace(600, 500);
        // The four events a real double click sends: press, release, double click, release.
        // Releases carry no button still held down.
        fixture.mouse(QEvent::MouseButtonPress, emptyPlace, Qt::LeftButton);
        fixture.mouse(QEvent::MouseButtonRelease, emptyPlace, Qt::NoButton);
        fixture.mouse(QEvent::MouseButtonDblClick, emptyPlace, Qt::LeftButton);
        fixture.mouse(QEvent::MouseButtonRelease, emptyPlace, Qt::NoButton);
        // The dialog comes from a timer after the double click, so the test lets events run until
        // it has been answered.
        QTRY_VERIFY_WITH_TIMEOUT(answered, TEST_WAIT_MS);
        disconnect(raised);
        QCOMPARE(fixture.scene->pageSize().height(), saved);
        QVERIFY(fixture.scene->isModified());

        ManagerCurrentPage::instance()->saveCurrentPage();
        QVERIFY(!fixture.scene->isModified());
        // Noted before the project is closed, as the page cannot be asked for it afterwards.
        const QString layerUid = page->uid();
        QVERIFY(fixture.project->close());
        // Loads the project again from its folder, so the height read below comes from the files
        // and not from memory.
        std::unique_ptr<Project> reopened = loadProject(projectFolder(fixture.dir));
        QVERIFY(reopened);
        BasePage *read = reopened->findBasePage(layerUid);
        QVERIFY(read);
        QCOMPARE(read->responsiveData(ScreenResponsive(QStringLiteral("1024")))->pageHeight(), saved);
    }

    // With no page current, the request ends before the dialog is announced, and the null parent
    // is not a problem. cleanup() of the test before has left the manager without a page.
    void pageSettingsWithoutCurrentPage()
    {
        QSignalSpy raised(GuiEditorSignalConnector::instance(),
                          &GuiEditorSignalConnector::importantDialogAboutToRaise);
        ManagerCurrentPage::instance()->openPageSettings(nullptr);
        QCOMPARE(raised.count(), 0);
        QVERIFY(!shownDialog());
    }
};

EDITOR_TEST_MAIN(TestManagerCurrentPage)
#include "tst_managercurrentpage.moc"
