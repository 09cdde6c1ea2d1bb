/*
 * Drives the small editors of the geometry tab one by one, without a main window or a scene. Each
 * test gives a widget or box a value through a bound object or a load call, acts on it by mouse,
 * keyboard or signal, and compares what is stored, what is selected and how often modified() was
 * emitted. Bound widgets write into the object they point to as the user acts, while boxes are
 * read back through a getter or a write call. Spies start after any setup they should not count.
 */
#include "Controls/ImageDisplayModeWidget.h"
#include "Controls/ImagePositionItemWidget.h"
#include "Controls/ImagePositionWidget.h"
#include "EditorTestMain.h"
#include "Inspector/Geometry/BannerBox.h"
#include "Inspector/Geometry/BannerWidget.h"
#include "Inspector/Geometry/DevOptionsBox.h"
#include "Inspector/Geometry/DevOptionsWidget.h"
#include "Inspector/Geometry/FloatingModeBox.h"
#include "Inspector/Geometry/FloatingModeWidget.h"
#include "Inspector/Geometry/FollowFooterPageBox.h"
#include "LineEdit.h"
#include "Properties/DevOptionsProperty.h"
#include "Properties/FloatingModeProperty.h"

#include "CheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

namespace {

// Collects the indexes in ascending order, so comparing with a one-element list proves both that
// the expected cell is selected and that no other is.
QList<int> selectedCells(const ImagePositionWidget &widget)
{
    QList<int> selected;
    for (int i = 0; i < 9; ++i) {
        if (widget.cell(i)->isSelected())
            selected.append(i);
    }
    return selected;
}

// The event goes to the cell itself, so the point is in the cell's own coordinates: (6, 6) is the
// middle of a 12 x 12 cell.
void clickCell(ImagePositionWidget &widget, int index)
{
    QTest::mouseClick(widget.cell(index), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
}

} // namespace

// The lock-point chooser, the display-mode combo box and the option boxes
// of the geometry tab.
class TestGeometryOptions : public QObject
{
    Q_OBJECT

private slots:
    void cellsStandOnTheirGrid_data();
    void cellsStandOnTheirGrid();
    void clickingACellAnnouncesIt_data();
    void clickingACellAnnouncesIt();
    void disabledCellIgnoresClicks();
    void bindingSelectsTheLockPoint_data();
    void bindingSelectsTheLockPoint();
    void modeComboOffersItsTypes();
    void bannerBoxReportsItsMode_data();
    void bannerBoxReportsItsMode();
    void bannerBoxLoadsSilently();
    void followFooterBoxReportsItsKind();
    void developerClassesAreSimplified_data();
    void developerClassesAreSimplified();
    void floatingBoxOffersTopAndBottomRows();
    void boxesAnnounceHeaderAndContent();
};

void TestGeometryOptions::cellsStandOnTheirGrid_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("corner");
    // Cells are numbered row by row, three to a row, and start every 18 pixels from an offset of
    // 1. Index 6 is row 2, column 0, hence x = 1 + 0 * 18 = 1 and y = 1 + 2 * 18 = 37.
    QTest::newRow("top left") << 0 << QPoint(1, 1);
    QTest::newRow("top centre") << 1 << QPoint(19, 1);
    QTest::newRow("centre") << 4 << QPoint(19, 19);
    QTest::newRow("bottom right") << 8 << QPoint(37, 37);
    QTest::newRow("bottom left") << 6 << QPoint(1, 37);
}

void TestGeometryOptions::cellsStandOnTheirGrid()
{
    QFETCH(int, index);
    QFETCH(QPoint, corner);
    ImagePositionWidget widget;
    widget.show();
    QCOMPARE(widget.cell(index)->geometry(), QRect(corner, QSize(12, 12)));
}

void TestGeometryOptions::clickingACellAnnouncesIt_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("clicked");
    QTest::newRow("another cell") << 2 << 7;
    QTest::newRow("the current cell again") << 7 << 7;
}

void TestGeometryOptions::clickingACellAnnouncesIt()
{
    QFETCH(int, bound);
    QFETCH(int, clicked);
    ImageDisplayProperties properties;
    properties.setLockPoint(bound);
    ImagePositionWidget widget;
    widget.bind(&properties);
    widget.show();
    QSignalSpy index(&widget, &ImagePositionWidget::indexChanged);
    QSignalSpy modified(&widget, &ImagePositionWidget::modified);
    clickCell(widget, clicked);
    QCOMPARE(index.size(), 1);
    QCOMPARE(index.first().first().toInt(), clicked);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(properties.lockPoint(), clicked);
    QCOMPARE(widget.currentIndex(), clicked);
    QCOMPARE(selectedCells(widget), QList<int>{clicked});
}

void TestGeometryOptions::disabledCellIgnoresClicks()
{
    ImageDisplayProperties properties;
    properties.setLockPoint(0);
    ImagePositionWidget widget;
    widget.bind(&properties);
    widget.setDisabledPositions({3, 4, 5});
    widget.show();
    QSignalSpy modified(&widget, &ImagePositionWidget::modified);
    clickCell(widget, 4);
    QCOMPARE(modified.size(), 0);
    QCOMPARE(properties.lockPoint(), 0);
    QCOMPARE(selectedCells(widget), QList<int>{0});
    // Disabling holds back only the user: a lock point set by code is written into the bound
    // properties and selects the disabled cell. It is no user edit, so modified() stays at 0.
    widget.setLockPoint(4);
    QCOMPARE(properties.lockPoint(), 4);
    QCOMPARE(selectedCells(widget), QList<int>{4});
    QCOMPARE(modified.size(), 0);
}

void TestGeometryOptions::bindingSelectsTheLockPoint_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("lockPoint");
    QTest::addColumn<QList<int>>("selected");
    // A before of -1 means that nothing is bound first. The grid has cells 0 to 8, so lock point 9
    // matches none and binding it leaves the selection as it was.
    QTest::newRow("a point of the grid") << -1 << 5 << QList<int>{5};
    QTest::newRow("point 9 on a fresh chooser selects nothing") << -1 << 9 << QList<int>();
    QTest::newRow("point 9 keeps the former selection") << 2 << 9 << QList<int>{2};
}

void TestGeometryOptions::bindingSelectsTheLockPoint()
{
    QFETCH(int, before);
    QFETCH(int, lockPoint);
    QFETCH(QList<int>, selected);
    ImagePositionWidget widget;
    // Declared outside the if block because the widget is given its address, and the object must
    // still be alive when the second bind() runs.
    ImageDisplayProperties first;
    if (before >= 0) {
        first.setLockPoint(before);
        widget.bind(&first);
    }
    ImageDisplayProperties properties;
    properties.setLockPoint(lockPoint);
    widget.bind(&properties);
    QCOMPARE(selectedCells(widget), selected);
}

void TestGeometryOptions::modeComboOffersItsTypes()
{
    // The types are passed with STRETCH first, yet the entries come out as COVER, CONTAIN,
    // STRETCH: the order is the widget's own, not the caller's.
    ImageDisplayModeWidget widget(nullptr, {ImageDisplayProperties::STRETCH, ImageDisplayProperties::COVER,
                                            ImageDisplayProperties::CONTAIN});
    QComboBox *combo = widget.comboBox();
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("COVER"));
    QCOMPARE(combo->itemText(1), QStringLiteral("CONTAIN"));
    QCOMPARE(combo->itemText(2), QStringLiteral("STRETCH"));
    ImageDisplayProperties properties;
    properties.setDisplayType(ImageDisplayProperties::STRETCH);
    widget.bind(&properties);
    QCOMPARE(combo->currentIndex(), 2);
    // CONSTANT is not among the three types offered, so binding it finds no entry and the combo
    // box stays at index 2, left from STRETCH.
    int constant = ImageDisplayProperties::CONSTANT;
    widget.bindType(&constant);
    QCOMPARE(combo->currentIndex(), 2);
    // The user's choice is written into the bound type, then announced.
    QSignalSpy modified(&widget, &ImageDisplayModeWidget::modified);
    // QComboBox emits activated() for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it by hand after setting the index.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(constant, int(ImageDisplayProperties::COVER));
    QCOMPARE(modified.size(), 1);
}

void TestGeometryOptions::bannerBoxReportsItsMode_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("mode");
    // The mode is 0 while the box is unchecked, whichever entry is chosen. When checked it is the
    // entry's index plus one, so index 1 gives mode 2.
    QTest::newRow("unchecked with the simple entry") << false << 0 << 0;
    QTest::newRow("unchecked with the wide entry") << false << 1 << 0;
    QTest::newRow("checked with the simple entry") << true << 0 << 1;
    QTest::newRow("checked with the wide entry") << true << 1 << 2;
}

void TestGeometryOptions::bannerBoxReportsItsMode()
{
    QFETCH(bool, checked);
    QFETCH(int, entry);
    QFETCH(int, mode);
    BannerBox box;
    box.bannerWidget()->comboBox()->setCurrentIndex(entry);
    box.checkBox()->setChecked(checked);
    QCOMPARE(box.bannerMode(), mode);
}

void TestGeometryOptions::bannerBoxLoadsSilently()
{
    BannerBox box;
    // This spy precedes the loads, since it is the loads that must stay silent, both when they
    // check the box and when they uncheck it.
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    box.loadBannerMode(2);
    QVERIFY(box.isChecked());
    QVERIFY(box.isExpanded());
    QCOMPARE(box.bannerWidget()->comboBox()->currentData().toInt(), 2);
    box.loadBannerMode(0);
    QVERIFY(!box.isChecked());
    QCOMPARE(modified.size(), 0);
}

void TestGeometryOptions::followFooterBoxReportsItsKind()
{
    FollowFooterPageBox box;
    box.loadLockToBottomKind(1);
    QVERIFY(box.isChecked());
    QCOMPARE(box.lockToBottomKind(), 1);
    // Kind 2 is shown as unchecked and reads back as 0, so a loaded kind does not always come back
    // unchanged.
    box.loadLockToBottomKind(2);
    QVERIFY(!box.isChecked());
    QCOMPARE(box.lockToBottomKind(), 0);
}

void TestGeometryOptions::developerClassesAreSimplified_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Blanks at both ends are dropped and each inner run becomes one blank: nine characters typed,
    // three stored.
    QTest::newRow("blanks before, between and after") << "  a   b  "
                                                      << "a b";
    QTest::newRow("utility classes kept as typed") << "md:flex  w-1/2"
                                                   << "md:flex w-1/2";
    QTest::newRow("nothing typed") << "   "
                                   << "";
}

void TestGeometryOptions::developerClassesAreSimplified()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DevOptionsBox box;
    DevOptionsProperty options;
    box.loadDevOptions(options);
    // Checked before the spy exists, so that the header's own signal is not added to the count of
    // typed characters.
    box.checkBox()->setChecked(true);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    LineEdit *edit = box.devOptionsWidget()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    // Each key gives one modified(), blanks included, so the first row expects 9 and the row with
    // nothing but blanks expects 3, although its stored class is empty.
    QCOMPARE(modified.size(), typed.size());
    box.writeDevOptions(&options);
    QVERIFY(options.isEnabled());
    QCOMPARE(options.cssClass(), stored);
    // Loading shows the stored text without announcing it.
    DevOptionsBox other;
    QSignalSpy silent(&other, &GroupBoxExpandableInspector::modified);
    other.loadDevOptions(options);
    QCOMPARE(other.devOptionsWidget()->lineEdit()->text(), stored);
    QVERIFY(other.isChecked());
    QCOMPARE(silent.size(), 0);
}

void TestGeometryOptions::floatingBoxOffersTopAndBottomRows()
{
    FloatingModeBox box;
    ImagePositionWidget *positions = box.floatingWidget()->positionWidget();
    // The top row (0 to 2) and the bottom row (6 to 8) can be chosen; the middle row is disabled
    // before anything is loaded.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(positions->cell(i)->isEnabled(), i < 3 || i > 5);
    FloatingModeProperty property;
    property.setLockPoint(6);
    box.loadLockPoint(property);
    QCOMPARE(selectedCells(*positions), QList<int>{6});
    box.show();
    clickCell(*positions, 2);
    box.writeLockPoint(&property);
    QCOMPARE(property.lockPoint(), 2);
}

// A header click and a content edit both end in the box's modified().
void TestGeometryOptions::boxesAnnounceHeaderAndContent()
{
    FloatingModeBox box;
    box.show();
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    QSignalSpy toggled(&box, &GroupBoxExpandableInspector::toggled);
    box.checkBox()->click();
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(modified.size(), 1);
    // An edit of the content adds to modified() but not to toggled(), which is kept for the
    // header. Cell 8 is in the enabled bottom row, so the click takes effect.
    clickCell(*box.floatingWidget()->positionWidget(), 8);
    QCOMPARE(modified.size(), 2);
    QCOMPARE(toggled.size(), 1);
    BannerBox banner;
    QSignalSpy bannerModified(&banner, &GroupBoxExpandableInspector::modified);
    banner.checkBox()->click();
    emit banner.bannerWidget()->comboBox()->activated(1);
    QCOMPARE(bannerModified.size(), 2);
}

EDITOR_TEST_MAIN(TestGeometryOptions)
#include "tst_geometryoptions.moc"
