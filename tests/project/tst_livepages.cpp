/*
 * Checks how a page works together with the templates laid under it. Most tests build a
 * LayeredProject, whose templates are found by label, choose layers by writing template uids into
 * the page's document and then query the page. The expected results show one pattern: the page's
 * own items come first, and the two masters take part without being listed in the document.
 * Further tests cover saving, the modified flag and the names shown for pages and categories.
 */
#include "AppTestMain.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "OpenTestProject.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "ProjectTestHelpers.h"
#include "TestComponent.h"

namespace {

// A loaded project with named layers: "top A", "top B" (kind 0), "bottom"
// (kind 1), the two masters and one page.
struct LayeredProject
{
    LayeredProject()
    {
        project = loadProject(projectFolder(dir));
        page = project->homePage();
        // The loaded project brings the two masters and one ordinary template; the latter becomes
        // "top A". Labels must stay unique, as layer() returns the first match.
        for (PageTemplate *layer : project->templates())
            layer->templateData()->setLabel(layer->isMaster()         ? "master"
                                            : layer->isMasterBottom() ? "master bottom"
                                                                      : "top A");
        for (const char *label : {"top B", "bottom"}) {
            PageTemplateData document;
            document.setLabel(label);
            // The label is wrapped before comparing: two plain char pointers would be compared by
            // address, not by text.
            document.setLayerKind(QLatin1String(label) == QLatin1String("bottom") ? 1 : 0);
            project->insertPageFromXml(document.toString());
        }
    }

    // A label that no template has gives null; the tests use this as the expected result where a
    // page has no such layer.
    PageTemplate *layer(const QString &label) const
    {
        for (PageTemplate *candidate : project->templates()) {
            if (candidate->templateData()->label() == label)
                return candidate;
        }
        return nullptr;
    }

    // The uids of the labels ("page" for the page itself).
    QStringList uids(const QStringList &labels) const
    {
        // A label that is neither the page nor a template is passed on as it is: "gone" thus
        // stands for the uid of a template that has been removed.
        QStringList found;
        for (const QString &label : labels)
            found << (label == QLatin1String("page") ? page->uid()
                      : layer(label)                 ? layer(label)->uid()
                                                     : label);
        return found;
    }

    QStringList labels(const QList<PageTemplate *> &templates) const { return labelsOf(templates); }

    // Declared first and so destroyed last: the project goes before its folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    // Belongs to the project and is valid only as long as that lives.
    Page *page = nullptr;
};

TestComponent *addComponent(BasePage *page, const QString &screen, const QRect &rect)
{
    auto *component = new TestComponent();
    // The centre is taken from a QRectF because QRect rounds: for QRect(0, 0, 10, 10) it would be
    // (4, 4) instead of (5, 5), and the component would stand a pixel off.
    component->place(screen, rect.size(), QRectF(rect).center());
    page->pageData()->items().append(component);
    return component;
}

} // namespace

// Live pages: the templates a page answers for, its layers, its names and
// its item queries.
class TestLivePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void appliedTemplates_data();
    void appliedTemplates();
    void setLayerOfKind_data();
    void setLayerOfKind();
    void displayName();
    void findItemLooksIntoTemplatesOnlyWhenAsked();
    void itemQueriesCoverTheTemplates();
    void componentsBoundingRect();
    void saveClearsTheFlagOnlyWhenWritten();
    void modifiedFlags();
    void categoryTitle_data();
    void categoryTitle();
};

void TestLivePages::appliedTemplates_data()
{
    QTest::addColumn<QStringList>("templateUuids");
    QTest::addColumn<QStringList>("allTemplates");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("bottomLayer");
    QTest::newRow("no layer: the masters only")
        << QStringList() << QStringList{"master", "master bottom"} << ""
        << "";
    // The masters come first, then the layers in the order of the document, whatever their kind:
    // "bottom" stays before "top A" because it is listed first.
    QTest::newRow("layers in list order after the masters")
        << QStringList{"bottom", "top A"} << QStringList{"master", "master bottom", "bottom", "top A"}
        << "top A"
        << "bottom";
    QTest::newRow("two top layers: the first is the layer")
        << QStringList{"top B", "top A"} << QStringList{"master", "master bottom", "top B", "top A"}
        << "top B"
        << "";
    // The document may hold uids that are no layers. They are skipped without an error, and a
    // master listed there doesn't appear a second time.
    QTest::newRow("masters, pages and removed templates are no layers")
        << QStringList{"master", "page", "gone", "master bottom", "top A"}
        << QStringList{"master", "master bottom", "top A"} << "top A"
        << "";
}

void TestLivePages::appliedTemplates()
{
    QFETCH(QStringList, templateUuids);
    QFETCH(QStringList, allTemplates);
    QFETCH(QString, layer);
    QFETCH(QString, bottomLayer);
    LayeredProject fixture;
    fixture.page->pageData()->setTemplateUuids(fixture.uids(templateUuids));

    QCOMPARE(fixture.labels(fixture.page->allTemplates()), allTemplates);
    // The first two entries are the masters, so the rest of the expected list is exactly the
    // layers.
    QCOMPARE(fixture.labels(fixture.page->layers()), allTemplates.mid(2));
    QCOMPARE(fixture.page->layer(), fixture.layer(layer));
    QCOMPARE(fixture.page->bottomLayer(), fixture.layer(bottomLayer));
}

void TestLivePages::setLayerOfKind_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QStringList>("after");
    // All layers of the given kind are removed, even when the new one is among them, and the new
    // one is put at the end: "top A", "bottom", "top B" becomes "bottom", "top B". Layers of the
    // other kind keep their order.
    QTest::newRow("both top layers replaced")
        << QStringList{"top A", "bottom", "top B"} << 0 << "top B" << QStringList{"bottom", "top B"};
    // A null layer only removes.
    QTest::newRow("bottom layer removed, none added")
        << QStringList{"top A", "bottom"} << 1 << "" << QStringList{"top A"};
    QTest::newRow("layer added to a page without layers")
        << QStringList() << 0 << "top A" << QStringList{"top A"};
}

void TestLivePages::setLayerOfKind()
{
    QFETCH(QStringList, before);
    QFETCH(int, kind);
    QFETCH(QString, layer);
    QFETCH(QStringList, after);
    LayeredProject fixture;
    fixture.page->pageData()->setTemplateUuids(fixture.uids(before));
    QVERIFY(!fixture.page->isModified());

    fixture.page->setLayerOfKind(kind, fixture.layer(layer));
    QCOMPARE(fixture.page->pageData()->templateUuids(), fixture.uids(after));
    // The change of layer leaves the modified flag alone, so a caller can't rely on it to have the
    // page saved.
    QVERIFY(!fixture.page->isModified());
}

void TestLivePages::displayName()
{
    LayeredProject fixture;
    fixture.page->pageData()->setLabel(QString());
    // A page without a label is shown by its uid, so that it can still be told apart in a list; a
    // template without one, checked at the end, has an empty name.
    QCOMPARE(fixture.page->displayName(), fixture.page->uid());
    fixture.page->pageData()->setLabel("Shop");
    QCOMPARE(fixture.page->displayName(), QStringLiteral("Shop"));
    // Masters have fixed names; the label "master" given by the fixture is ignored.
    QCOMPARE(fixture.layer("master")->displayName(), QStringLiteral("[MASTER]"));
    QCOMPARE(fixture.layer("master bottom")->displayName(), QStringLiteral("[MASTER bottom]"));
    // Fetched before the label is cleared, since layer() could not find it by "top A" afterwards.
    PageTemplate *unnamed = fixture.layer("top A");
    unnamed->templateData()->setLabel(QString());
    QCOMPARE(unnamed->displayName(), QString());
}

void TestLivePages::findItemLooksIntoTemplatesOnlyWhenAsked()
{
    LayeredProject fixture;
    fixture.page->pageData()->setTemplateUuids(fixture.uids({"top A"}));
    TestComponent *inLayer = addComponent(fixture.layer("top A"), "1440", QRect(0, 0, 10, 10));
    TestComponent *inMaster = addComponent(fixture.layer("master"), "1440", QRect(0, 0, 10, 10));
    // The same uid in the page and in a layer: the page's own item wins.
    TestComponent *own = addComponent(fixture.page, "1440", QRect(0, 0, 10, 10));
    // The two items now differ only by where they are, so the result shows which place is searched
    // first.
    own->forceUID(inLayer->getUID());

    // With false only the page's own items are searched; with true the master's item is found,
    // though the document doesn't list the master.
    QCOMPARE(fixture.page->findItem(inMaster->getUID(), false), nullptr);
    QCOMPARE(fixture.page->findItem(inMaster->getUID(), true), inMaster);
    QCOMPARE(fixture.page->findItem(inLayer->getUID(), true), own);
    // A template doesn't look into other templates, not even the masters, when asked to.
    QCOMPARE(fixture.layer("top A")->findItem(inMaster->getUID(), true), nullptr);
}

void TestLivePages::itemQueriesCoverTheTemplates()
{
    LayeredProject fixture;
    fixture.page->pageData()->setTemplateUuids(fixture.uids({"top A"}));
    TestComponent *own = addComponent(fixture.page, "1440", QRect(0, 0, 10, 10));
    TestComponent *layered = addComponent(fixture.layer("top A"), "1440", QRect(0, 0, 10, 10));
    auto *anchor = new DataWebAnchor();
    fixture.layer("master")->pageData()->items().append(anchor);

    // The order counts: the page's own items, then those of its layer. The class names are matched
    // as text, and a name that no item has gives an empty list.
    QCOMPARE(fixture.page->itemsOfClasses({"TestComponent"}), (QList<DataItemBase *>{own, layered}));
    QCOMPARE(fixture.page->itemsOfClasses({"DataItemEcwid"}), QList<DataItemBase *>());
    QCOMPARE(fixture.layer("top A")->itemsOfClasses({"TestComponent"}), QList<DataItemBase *>{layered});
    // The anchor lies in the master alone, so anchors too are collected from templates the page
    // doesn't list.
    QCOMPARE(fixture.page->anchorItems(), QList<DataWebAnchor *>{anchor});
}

void TestLivePages::componentsBoundingRect()
{
    LayeredProject fixture;
    const ScreenResponsive screen("1440");
    // Without components the result is a null rectangle, not one of the size of the page.
    QCOMPARE(fixture.page->componentsBoundingRect(screen), QRect());

    TestComponent *own = addComponent(fixture.page, "1440", QRect(100, 50, 200, 100));
    addComponent(fixture.layer("master"), "1440", QRect(0, 400, 50, 50));
    // The page's component covers x 100 to 300 and y 50 to 150, the master's x 0 to 50 and y 400
    // to 450. Together they span x 0 to 300 and y 50 to 450, hence 300 wide and 400 high from (0,
    // 50).
    QCOMPARE(fixture.page->componentsBoundingRect(screen), QRect(0, 50, 300, 400));
    QCOMPARE(fixture.layer("master")->componentsBoundingRect(screen), QRect(0, 400, 50, 50));

    // A screen without records: they are created (empty) first.
    QVERIFY(!own->hasResponsiveData(ScreenResponsive("768")));
    // The result doesn't matter here: the point is that this query changes the items, which a
    // caller expecting a pure getter should know.
    fixture.page->componentsBoundingRect(ScreenResponsive("768"));
    QVERIFY(own->hasResponsiveData(ScreenResponsive("768")));
}

void TestLivePages::saveClearsTheFlagOnlyWhenWritten()
{
    LayeredProject fixture;
    Page *page = fixture.page;
    const QString path = page->pageData()->getFilepath();
    // Kept from before both saves, to compare with the key after the one that succeeds.
    const QString syncKey = page->pageData()->syncInstance().uuidUpdate();
    page->setLabel("Renamed");
    // A folder in the place of the file makes the writing fail, even for a user who may write
    // anywhere.
    QVERIFY(QFile::remove(path) && QDir().mkpath(path));

    QString error;
    // The failed save names the path in its error and leaves the page modified; cleared here, the
    // flag would pass off the new label as stored.
    QVERIFY(!page->save(&error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(page->isModified());

    // Frees the path again, so the same page can now be saved with the change it still holds.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(page->save(&error));
    QVERIFY(!page->isModified());
    QVERIFY(page->pageData()->syncInstance().uuidUpdate() != syncKey);
    // Read into a separate document, so the label comes from the file and not from the live page.
    PageData stored;
    QVERIFY(stored.read(path));
    QCOMPARE(stored.label(), QStringLiteral("Renamed"));
}

void TestLivePages::modifiedFlags()
{
    LayeredProject fixture;
    Page *page = fixture.page;
    // The editor colour reaches the document but doesn't count as a change to be saved, unlike the
    // mark for a modified language below.
    page->setEditorColor(Qt::red);
    QVERIFY(!page->isModified());
    QCOMPARE(page->pageData()->labelColor(), QColor(Qt::red));
    page->markFullTextLanguage("fr");
    QVERIFY(page->isModified());
    QCOMPARE(page->pageData()->fullTextDatas().textModifications().value("fr"), true);

    QVERIFY(page->responsiveData(ScreenResponsive("1440")));
    // A page may exist before it has a document. Its getters must then answer with neutral values,
    // kind 0, a null uid and null responsive data, instead of reaching through a null pointer.
    // Declared after the fixture, it is destroyed before the project it refers to.
    Page withoutDocument(fixture.project.get());
    QCOMPARE(withoutDocument.kind(), 0);
    QVERIFY(withoutDocument.uid().isNull());
    QVERIFY(!withoutDocument.responsiveData(ScreenResponsive("1440")));
}

void TestLivePages::categoryTitle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    // These are the kinds of a page, 1 for pages and 2 for layers, not the layer kinds 0 and 1
    // used with setLayerOfKind(). Another number gives a placeholder rather than an empty title.
    QTest::newRow("pages") << 1 << "Pages category title";
    QTest::newRow("layers") << 2 << "Layers category title";
    QTest::newRow("other") << 3 << "#categoryLabel";
}

void TestLivePages::categoryTitle()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    // Called on the class: the title depends on the number alone and needs no project.
    QCOMPARE(BasePage::categoryTitle(kind), title);
}

APP_TEST_MAIN(TestLivePages)
#include "tst_livepages.moc"
