/*
 * Tests how the layout of one screen is derived from another at three levels: a single component's
 * record, a page with its height, and all documents of a project. The component tests work on a
 * TestComponent in memory. The page and project tests load a project from a new temporary folder,
 * and the project tests also look at the files, because writing the changed documents is part of
 * the behaviour.
 */
#include "AppTestMain.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "ScreenRecordsOnDisk.h"

// Derivation of per-screen records and page heights between screens.
class TestScreenLayoutExtrapolator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the other tests, so the registration is in place when
    // projects are loaded and documents read back.
    void initTestCase() { registerTestComponents(); }

    void scalesMissingRecord_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("centre");
        const QSizeF small(10, 10);
        // The factor is 320 / 1024 = 0.3125. The size 93.75 x 31.25 is rounded to 94 x 31, while
        // the centre (156.25, 62.5) keeps its fractions.
        QTest::newRow("1024 to 320 scales by 0.3125")
            << "1024"
            << "320" << small << -1 << QSize(94, 31) << QPointF(156.25, 62.5);
        // The scaled 94 x 31 rectangle has its top-left corner at (109.25, 47). Growing to 250 x
        // 50 from that corner moves the centre to (109.25 + 125, 47 + 25) = (234.25, 72).
        QTest::newRow("a minimum size keeps the top-left corner")
            << "1024"
            << "320" << QSizeF(250, 50) << -1 << QSize(250, 50) << QPointF(234.25, 72);
        // The scaled rectangle ends at 62.5 + 15.5 = 78, above the limit of 100. A limit of -1 in
        // other rows means no page bottom.
        QTest::newRow("scaled rectangle above the page bottom is kept")
            << "1024"
            << "320" << small << 100 << QSize(94, 31) << QPointF(156.25, 62.5);
        // The scaled bottom, 78, passes the limit of 50, so the source rectangle is used instead.
        // It spans 150 to 250, which is also too low, so it moves to the top and its height is cut
        // from 100 to 50.
        QTest::newRow("below the page bottom: source rectangle, moved up, cut to the page")
            << "1024"
            << "320" << small << 50 << QSize(300, 50) << QPointF(500, 25);
        // Scaling by 1.875 puts the centre at 375 and the bottom beyond 300. The source rectangle
        // ends at 250 and fits, so it is copied as it is.
        QTest::newRow("below the page bottom: the unscaled source rectangle")
            << "1024"
            << "1920" << small << 300 << QSize(300, 100) << QPointF(500, 200);
        // The source rectangle ends at 250, below the limit of 200. It moves right up to 0, not
        // just far enough to fit, so its centre is at 50.
        QTest::newRow("below the page bottom: the source rectangle moved to the top")
            << "1024"
            << "1920" << small << 200 << QSize(300, 100) << QPointF(500, 50);
        QTest::newRow("a screen of unknown width never divides: unscaled copy")
            << "custom"
            << "320" << small << -1 << QSize(300, 100) << QPointF(500, 200);
        QTest::newRow("towards a screen of unknown width: unscaled copy")
            << "1024"
            << "custom" << small << -1 << QSize(300, 100) << QPointF(500, 200);
    }
    void scalesMissingRecord()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QSizeF, minimum);
        QFETCH(int, limit);
        QFETCH(QSize, size);
        QFETCH(QPointF, centre);
        TestComponent component;
        component.mMinimum = minimum;
        component.place(source, QSize(300, 100), QPointF(500, 200));
        // Rotation is copied to the new record without scaling, also in the rows where the
        // rectangle is replaced.
        component.record(source)->geometry().setRotation(15);

        QVERIFY(ScreenLayoutExtrapolator::extrapolateComponent(&component, {}, ScreenResponsive(source),
                                                               ScreenResponsive(target), limit));
        const DataItemGeometry &geometry = component.record(target)->geometry();
        QCOMPARE(geometry.size(), size);
        QCOMPARE(geometry.pos(), centre);
        QCOMPARE(geometry.rotation(), 15);
    }

    void keepsExistingRecord_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("targetSize");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QSize>("size");
        QTest::newRow("an existing record is kept") << "1024" << QSize(200, 80) << false << QSize(200, 80);
        // The repair replaces the size alone; the position (7, 9) stays. It is the one case here
        // in which an existing record makes the call return true.
        QTest::newRow("a record below 2 x 2 becomes 30 x 30")
            << "1024" << QSize(1, 1) << true << QSize(30, 30);
        QTest::newRow("one side of 2 or more is no degenerate size")
            << "1024" << QSize(1, 5) << false << QSize(1, 5);
        // The component has no 1440 record, so the repair cannot depend on having a source to
        // derive from.
        QTest::newRow("repaired when the source has no record")
            << "1440" << QSize(0, 0) << true << QSize(30, 30);
    }
    void keepsExistingRecord()
    {
        QFETCH(QString, source);
        QFETCH(QSize, targetSize);
        QFETCH(bool, changed);
        QFETCH(QSize, size);
        TestComponent component;
        component.place("1024", QSize(300, 100), QPointF(500, 200));
        component.place("320", targetSize, QPointF(7, 9));
        QCOMPARE(ScreenLayoutExtrapolator::extrapolateComponent(&component, {}, ScreenResponsive(source),
                                                                ScreenResponsive("320"), -1),
                 changed);
        QCOMPARE(component.record("320")->geometry().size(), size);
        QCOMPARE(component.record("320")->geometry().pos(), QPointF(7, 9));
    }

    // An invalid source must return false and must not leave an empty 320 record behind.
    void invalidSourceChangesNothing()
    {
        TestComponent component;
        component.place("1024", QSize(300, 100), QPointF(500, 200));
        QVERIFY(!ScreenLayoutExtrapolator::extrapolateComponent(&component, {}, ScreenResponsive(),
                                                                ScreenResponsive("320"), -1));
        QVERIFY(!component.hasResponsiveData(ScreenResponsive("320")));
    }

    void pageHeights_data()
    {
        QTest::addColumn<int>("sourceHeight");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("targetHeight");
        QTest::addColumn<QRect>("componentOnTarget");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("changed");
        const QRect none;
        // 1000 x 0.3125 = 312.5, rounded to 313, then raised to the minimum of 2000. The result is
        // false although a height was derived; in this table it is true just where a component
        // raises the page.
        QTest::newRow("1000 to 320: 313 raised to 2000") << 1000 << "320" << -1 << none << 2000 << false;
        QTest::newRow("1000 to 1920: 1875 raised to 2000") << 1000 << "1920" << -1 << none << 2000 << false;
        QTest::newRow("3000 to 1920 gives 5625") << 3000 << "1920" << -1 << none << 5625 << false;
        // The default of 1000 is not raised to the 2000 that applies to derived heights.
        QTest::newRow("no source height: the default height") << -1 << "1920" << -1 << none << 1000 << false;
        QTest::newRow("an existing height is not derived") << 3000 << "1920" << 1200 << none << 1200 << false;
        QTest::newRow("components 2400 high raise the page")
            << 1000 << "320" << 2000 << QRect(0, 0, 100, 2400) << 2400 << true;
        // The bottom edge counts, not the component's height: 1000 + 1400 = 2400.
        QTest::newRow("the page reaches down to its lowest component")
            << 1000 << "320" << 2000 << QRect(0, 1000, 100, 1400) << 2400 << true;
        QTest::newRow("components within the page change nothing")
            << 1000 << "320" << 2000 << QRect(0, 100, 100, 300) << 2000 << false;
    }
    void pageHeights()
    {
        QFETCH(int, sourceHeight);
        QFETCH(QString, target);
        QFETCH(int, targetHeight);
        QFETCH(QRect, componentOnTarget);
        QFETCH(int, height);
        QFETCH(bool, changed);
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        BasePageData *document = page->pageData();
        const ScreenResponsive targetScreen(target);
        // Heights the loaded project already has for either screen would hide the derivation, so
        // both are removed. A row value of -1 then leaves that screen without a height.
        document->removeScreen(SCREEN_1024);
        document->removeScreen(targetScreen);
        if (sourceHeight >= 0)
            document->pageResponsiveData(ScreenKey(SCREEN_1024))->setPageHeight(sourceHeight);
        if (targetHeight >= 0)
            document->pageResponsiveData(ScreenKey(targetScreen))->setPageHeight(targetHeight);
        // The centre is taken from a QRectF because QRect::center() works on whole pixels and an
        // inclusive bottom edge: for a height of 2400 it gives 1199 instead of 1200, and the
        // component would end at 2399.
        if (!componentOnTarget.isNull())
            addTestComponent(page, target, componentOnTarget.size(), QRectF(componentOnTarget).center());

        QCOMPARE(
            ScreenLayoutExtrapolator::extrapolatePage(project.get(), page, {}, SCREEN_1024, targetScreen),
            changed);
        QCOMPARE(document->pageResponsiveData(ScreenKey(targetScreen, false))->pageHeight(), height);
    }

    void nullPageIsNoChange()
    {
        QVERIFY(!ScreenLayoutExtrapolator::extrapolatePage(nullptr, nullptr, {}, SCREEN_1024,
                                                           ScreenResponsive("320")));
    }

    void changedPagesAndTemplatesAreWritten()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        PageTemplate *master = project->masterTemplate();
        PageTemplate *bottom = project->masterBottomTemplate();
        const ScreenResponsive mobile("320");
        addTestComponent(page, "1024", QSize(300, 100), QPointF(500, 200));
        addTestComponent(master, "1024", QSize(300, 100), QPointF(500, 200));
        // Read before the call, so that the comparison below shows whether the file was touched.
        const QByteArray bottomBefore = fileContent(bottom->pageData()->getFilepath());

        ScreenLayoutExtrapolator::extrapolatePageAndTemplates(project.get(), page, {}, SCREEN_1024, mobile);
        QVERIFY(diskHasScreen(page, mobile));
        QVERIFY(diskHasScreen(master, mobile));
        // Nothing to derive: not written.
        QCOMPARE(fileContent(bottom->pageData()->getFilepath()), bottomBefore);
    }

    void addingAndRemovingScreenRewritesEveryDocument()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        const ScreenResponsive mobile("320");
        for (BasePage *page : project->basePages())
            addTestComponent(page, "1024", QSize(300, 100), QPointF(500, 200));
        // Guards the loops, which would check nothing if the project returned no pages.
        QVERIFY(project->basePages().size() >= 3);

        QString error;
        QVERIFY(ScreenLayoutExtrapolator::addScreenToProject(project.get(), SCREEN_1024, mobile, &error));
        for (BasePage *page : project->basePages())
            QVERIFY2(diskHasScreen(page, mobile), qPrintable(page->displayName()));

        QVERIFY(ScreenLayoutExtrapolator::removeScreenFromProject(project.get(), mobile, &error));
        for (BasePage *page : project->basePages()) {
            std::unique_ptr<BasePageData> document = documentOnDisk(page);
            QVERIFY(document);
            QVERIFY(!document->hasPageResponsiveData(mobile));
            for (DataSerializableItem *item : document->items()) {
                auto *component = dynamic_cast<DataItemBase *>(item);
                // Removing the screen must clear both the page's own data and each component's
                // record, while the 1024 records stay.
                QVERIFY(!component->hasResponsiveData(mobile));
                QVERIFY(component->hasResponsiveData(SCREEN_1024));
            }
        }
    }

    void documentThatCannotBeWrittenStaysModified()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        const QString path = page->pageData()->getFilepath();
        QVERIFY(QFile::remove(path));
        // A directory in place of the file makes writing this document fail.
        QVERIFY(QDir().mkpath(path));

        QString error;
        QVERIFY(!ScreenLayoutExtrapolator::removeScreenFromProject(project.get(), SCREEN_1024, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(page->isModified());
        // The failure on one page does not leave the master template marked as modified.
        QVERIFY(!project->masterTemplate()->isModified());
    }
};

APP_TEST_MAIN(TestScreenLayoutExtrapolator)
#include "tst_screenlayoutextrapolator.moc"
