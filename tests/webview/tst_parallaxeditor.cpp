/*
 * Checks the parallax zone at two levels: the pixels the view shows while it scrolls, and the
 * inspector sheet that edits the zone. ZoneFixture builds project, page, zone and inspector; a
 * test then changes the zone's data, scrolls or sends a view change, and reads back rows of colour
 * or widget states. Painting comes through the event loop, so the pixel checks poll with a
 * timeout. Each test first verifies that the zone exists, because the fixture stops early without
 * it.
 */
#include "ComponentItems/Parallax/DataItemParallax.h"
#include "ComponentItems/Parallax/SheetParallaxMainWidget.h"
#include "DatasMultiPart/ViewChangeContext.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/ParallaxV2Widget.h"
#include "Inspector/InspectorEditor.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// The picture of the zone: 300 x 200, blue with a red band on its rows 60
// to 69, so that the band's place shows how far the picture moved.
const int BAND_TOP = 60;

// The file lives as long as the folder, which ZoneFixture keeps as a temporary directory for the
// whole test.
QString writePicture(const QString &folder)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(0, BAND_TOP, 300, 10, Qt::red);
    painter.end();
    const QString path = folder + QStringLiteral("/band.png");
    picture.save(path, "PNG");
    return path;
}

// The margins let slightly blended pixels count as red, while no colour can pass both this test
// and isBlue().
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isBlue(const QColor &c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// A new zone as the palette makes it, 300 x 100 on the screen 1024, showing
// the band picture, on a page tall enough to scroll, shown and selected.
struct ZoneFixture
{
    // Leaves zone null and the page unshown when the class name does not give a parallax zone.
    ZoneFixture()
    {
        zone =
            dynamic_cast<DataItemParallax *>(Serializable::newInstance(QStringLiteral("DataItemParallax")));
        if (!zone)
            return;
        const ResourceAddedStatus added = fixture.project->resourcesHandler()->add(
            RefResourceFileEntry::TYPE_IMAGE, writePicture(sources.path()), {});
        zone->image().setUuidRes(added.uid());
        DataResponsiveComp *record =
            zone->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        // The zone is half as high as the picture, so a centred picture loses (200 - 100) / 2 = 50
        // rows at the top and as many at the bottom.
        record->geometry().setSize(QSize(300, 100));
        record->geometry().setPos(QPointF(300, 300));
        // The zone must be in the page's data before the page is shown, since the selection below
        // looks it up by its id.
        fixture.page->pageData()->items().append(zone);
        fixture.setPageHeight(fixture.page, 3000);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({zone->getUID()}, false);
    }
    PageItem *item() const { return fixture.itemOf(zone); }
    SheetParallaxMainWidget *sheet() const
    {
        // Null when there is no sheet yet or when the first one is of another kind.
        return qobject_cast<SheetParallaxMainWidget *>(inspector.sheets().value(0));
    }
    void scrollTo(int y) { fixture.view->verticalScrollBar()->setValue(y); }
    // The rows of the zone, from its top in the view, that show the colour.
    QList<int> rowsOf(bool (*colour)(const QColor &)) const
    {
        // Reads one pixel column through the zone's middle from a grab of the viewport. Rows count
        // from the zone's top wherever the page has scrolled to, and rows outside the viewport are
        // left out, so an empty list can also mean a zone out of sight.
        const QImage shown = fixture.view->viewport()->grab().toImage();
        const QRectF rect = item()->mapRectToScene(item()->rect());
        const QPoint top = fixture.view->mapFromScene(rect.topLeft());
        const int x = fixture.view->mapFromScene(rect.center()).x();
        QList<int> rows;
        for (int y = 0; y < int(rect.height()); ++y) {
            const QPoint at(x, top.y() + y);
            if (shown.rect().contains(at) && colour(shown.pixelColor(at)))
                rows << y;
        }
        return rows;
    }
    // The zone's first red row, or -1 when no red shows.
    int bandTop() const
    {
        const QList<int> rows = rowsOf(&isRed);
        return rows.isEmpty() ? -1 : rows.first();
    }

    QTemporaryDir sources;
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemParallax *zone = nullptr;
};

} // namespace

// The parallax zone in the editor: painted by its renderer as the view
// scrolls, and edited in its main tab.
class TestParallaxEditor : public QObject
{
    Q_OBJECT

private slots:
    void thePictureFollowsTheScrollAtTheZonesSpeed_data();
    void thePictureFollowsTheScrollAtTheZonesSpeed();
    void scrollRepaintsOnlyAMovingZone_data();
    void scrollRepaintsOnlyAMovingZone();
    void aRemovedPictureIsNotPainted();
    void mainTabOfEachVersion_data();
    void mainTabOfEachVersion();
};

// The band starts at picture row 60, which is zone row 60 - 50 = 10. A scroll of 100 at half speed
// brings it to zone row 10 + 50 = 60; at speed 0 it stays at row 10.
void TestParallaxEditor::thePictureFollowsTheScrollAtTheZonesSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("moved");
    // The zone shows the picture's rows 50 to 149 before any scroll.
    QTest::newRow("half speed moves the picture by half the scroll") << 50 << 100 << 50;
    QTest::newRow("speed 0 keeps the picture in place") << 0 << 100 << 0;
    QTest::newRow("a damaged scale of 0 is drawn at 1") << 50 << 0 << 50;
}

void TestParallaxEditor::thePictureFollowsTheScrollAtTheZonesSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, scale);
    QFETCH(int, moved);
    ZoneFixture f;
    QVERIFY(f.zone);
    f.zone->parallax().setSpeedPercent(speed, QStringLiteral("1024"));
    f.zone->parallax().setScaleImage(scale);
    f.scrollTo(0);
    f.fixture.scene->update();
    // Waits for the first paint; the exact comparison below would otherwise read -1.
    QTRY_VERIFY_WITH_TIMEOUT(f.bandTop() >= 0, TEST_WAIT_MS);
    QCOMPARE(f.bandTop(), BAND_TOP - 50);
    f.scrollTo(100);
    // One pixel either way is allowed for rounding of the moved picture.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.bandTop() - (BAND_TOP - 50 + moved)) <= 1, TEST_WAIT_MS);
}

void TestParallaxEditor::scrollRepaintsOnlyAMovingZone_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("a moving zone repaints") << 50 << true;
    QTest::newRow("a zone of speed 0 does not") << 0 << false;
}

void TestParallaxEditor::scrollRepaintsOnlyAMovingZone()
{
    QFETCH(int, speed);
    QFETCH(bool, repainted);
    ZoneFixture f;
    QVERIFY(f.zone);
    f.zone->parallax().setSpeedPercent(speed, QStringLiteral("1024"));
    // Calls the zone's handler directly, so its return value is checked without waiting for a
    // paint.
    ViewChangeContext scrolled(f.fixture.scene);
    scrolled.setKind(ViewChangeContext::Kind::Scrolled);
    scrolled.setItem(f.item());
    QCOMPARE(f.zone->onViewChanged(scrolled), repainted);
    ViewChangeContext other(f.fixture.scene);
    // The kind keeps its default here, and such a change asks for no repaint even from a moving
    // zone.
    other.setItem(f.item());
    QVERIFY(!f.zone->onViewChanged(other));
}

void TestParallaxEditor::aRemovedPictureIsNotPainted()
{
    ZoneFixture f;
    QVERIFY(f.zone);
    f.fixture.scene->update();
    // Blue must be seen first, or the absence of colour below could just mean that nothing was
    // painted yet.
    QTRY_VERIFY_WITH_TIMEOUT(!f.rowsOf(&isBlue).isEmpty(), TEST_WAIT_MS);
    f.zone->image().setUuidRes(QStringLiteral("0123456789abcdef0123456789abcdef"));
    f.fixture.scene->update();
    QTRY_VERIFY_WITH_TIMEOUT(f.rowsOf(&isBlue).isEmpty() && f.rowsOf(&isRed).isEmpty(), TEST_WAIT_MS);
}

void TestParallaxEditor::mainTabOfEachVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("deprecated");
    QTest::addColumn<bool>("offset");
    QTest::newRow("a first-version zone is deprecated and has no offset") << 1 << true << false;
    QTest::newRow("a new zone edits its offset") << 3 << false << true;
}

void TestParallaxEditor::mainTabOfEachVersion()
{
    QFETCH(int, version);
    QFETCH(bool, deprecated);
    QFETCH(bool, offset);
    ZoneFixture f;
    QVERIFY(f.zone);
    f.zone->setComponentVersion(version);
    // Selected again, so that the tab reads the version.
    f.fixture.scene->clearSelection();
    f.fixture.scene->selectItemsWithIds({f.zone->getUID()}, false);
    QVERIFY(f.sheet());
    QCOMPARE(f.inspector.sheets().size(), 4);
    // Stays false when no label carries the text, so the deprecated row needs a banner that exists
    // and is not hidden.
    bool bannerShown = false;
    for (QLabel *label : f.sheet()->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Deprecated element !"))
            bannerShown = !label->isHidden();
    }
    QCOMPARE(bannerShown, deprecated);
    // isHidden() reads the panel's own state, whereas isVisible() is also false when a parent
    // window is not shown.
    QCOMPARE(!f.sheet()->parallaxControl()->offsetPanel()->isHidden(), offset);
    // A change in the tab reaches the zone's speed on the current screen.
    f.sheet()->parallaxControl()->speedEdit()->setValue(40);
    QCOMPARE(f.zone->parallax().speedPercent(QStringLiteral("1024")), 40);
}

EDITOR_TEST_MAIN(TestParallaxEditor)
#include "tst_parallaxeditor.moc"
