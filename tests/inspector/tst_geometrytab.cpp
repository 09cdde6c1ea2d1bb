#include "CheckBox.h"
#include "Controls/ImagePositionItemWidget.h"
#include "Controls/ImagePositionWidget.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorTestMain.h"
#include "Inspector/Geometry/FloatingModeBox.h"
#include "Inspector/Geometry/FloatingModeWidget.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// The main window with its first component moved to the page's left side:
// 100 x 50 with its top-left corner at (20, 125), selected, its geometry tab
// shown in the window's inspector.
struct GeometryTabFixture
{
    GeometryTabFixture()
    {
        item()->editorScene()->selectItemsWithIds({window.firstUid}, false);
        QPointF centre = item()->GraphicsItemEditor::pagePosition();
        window.scene->undoStack()->push(
            new MoveCommand(window.scene, window.firstUid, centre, QPointF(70, 150)));
        window.scene->undoStack()->clear();
        window.scene->selectItemsWithIds({window.firstUid}, false);
    }
    // The first component as prepare leaves it, selected.
    explicit GeometryTabFixture(const std::function<void(MainWindowFixture &)> &prepare) : window(prepare)
    {
        window.scene->selectItemsWithIds({window.firstUid}, false);
    }
    PageItem *item() const { return dynamic_cast<PageItem *>(window.scene->findItemByUid(window.firstUid)); }
    SheetGeometryWidget *sheet() const
    {
        return qobject_cast<SheetGeometryWidget *>(window.inspector()->currentSheet());
    }
    QSpinBox *field(const char *name) const { return sheet()->findChild<QSpinBox *>(QLatin1String(name)); }
    // Replaces the field's text as the user does and ends the edit.
    void type(const char *name, int value)
    {
        QSpinBox *spinBox = field(name);
        spinBox->setFocus();
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spinBox, QString::number(value));
        QTest::keyClick(spinBox, Qt::Key_Return);
    }
    QPoint shownCorner() const { return QPoint(field("edit_x")->value(), field("edit_y")->value()); }
    QPoint itemCorner() const
    {
        const QPointF corner = item()->pagePosition();
        return QPoint(int(corner.x()), int(corner.y()));
    }
    QSize itemSize() const { return item()->rect().size().toSize(); }
    EditorUndoRedoStack *stack() const { return window.scene->undoStack(); }

    MainWindowFixture window;
};

} // namespace

// The geometry tab of the main window's inspector as a new user types into
// it: sizes are taken as typed wherever the page allows, the fields show
// where the component stands afterwards, and each edit changes only what
// was typed.
class TestGeometryTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    // A row may run in another interface locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedSizeIsTakenAndShown_data();
    void typedSizeIsTakenAndShown();
    void aSizeTypedWithDecimalsIsRefused_data();
    void aSizeTypedWithDecimalsIsRefused();
    void floatingModeSwitchIsOneStep();
    void anEditKeepsWhatOtherFieldsShowBeyondTheirRange_data();
    void anEditKeepsWhatOtherFieldsShowBeyondTheirRange();
};

void TestGeometryTab::typedSizeIsTakenAndShown_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("explained");
    // The page is wider than 1000 and higher than 300.
    QTest::newRow("a larger width is taken as typed") << "edit_width" << 450 << QSize(450, 50) << false;
    QTest::newRow("a width of 1000 is taken as typed") << "edit_width" << 1000 << QSize(1000, 50) << false;
    QTest::newRow("a smaller width is taken as typed") << "edit_width" << 60 << QSize(60, 50) << false;
    QTest::newRow("a larger height is taken as typed") << "edit_height" << 300 << QSize(100, 300) << false;
    QTest::newRow("a width beyond the page is cut to the page, and the field says why")
        << "edit_width" << 9000 << QSize(-1, 50) << true;
    QTest::newRow("a width below the smallest size is raised to it, and the field says why")
        << "edit_width" << 4 << QSize(10, 50) << true;
}

void TestGeometryTab::typedSizeIsTakenAndShown()
{
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(QSize, expected);
    QFETCH(bool, explained);
    GeometryTabFixture f;
    QVERIFY(f.sheet());
    QCOMPARE(f.shownCorner(), QPoint(20, 125));
    const int pageWidth = int(f.window.scene->pageSize().rect().width());
    QVERIFY(pageWidth > 1000);
    if (expected.width() < 0)
        expected.setWidth(pageWidth);

    f.type(qPrintable(field), typed);

    QCOMPARE(f.itemSize(), expected);
    QCOMPARE(f.stack()->count(), 1);
    const QRectF page = f.window.scene->pageSize().rect();
    QVERIFY(page.contains(f.item()->boundingRectAt(f.item()->GraphicsItemEditor::pagePosition())));
    QCOMPARE(QSize(f.field("edit_width")->value(), f.field("edit_height")->value()), expected);
    QCOMPARE(f.shownCorner(), f.itemCorner());
    QCOMPARE(f.field(qPrintable(field))->toolTip().isEmpty(), !explained);

    // One edit of X afterwards moves the component along X only (as far
    // as the page lets it).
    const double y = f.item()->pagePosition().y();
    f.type("edit_x", 30);
    QCOMPARE(f.item()->pagePosition().x(), double(qMin(30, pageWidth - expected.width())));
    QCOMPARE(f.item()->pagePosition().y(), y);
    QCOMPARE(f.itemSize(), expected);
    QCOMPARE(f.shownCorner(), f.itemCorner());

    // Undo goes back through both steps to where the component stood.
    f.stack()->undo();
    f.stack()->undo();
    QCOMPARE(f.itemSize(), QSize(100, 50));
    QCOMPARE(f.item()->pagePosition(), QPointF(20, 125));
}

void TestGeometryTab::aSizeTypedWithDecimalsIsRefused_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("2.5") << c << "2.5";
    QTest::newRow("2,5") << c << "2,5";
    QTest::newRow("in French, 2,5") << french << "2,5";
    QTest::newRow("in French, 2.5") << french << "2.5";
}

// The width field takes whole pixels: a width typed with a decimal separator
// stays in sight, refused, and ending the edit shows the width again; the
// separator is never dropped (which would make a width of 25).
void TestGeometryTab::aSizeTypedWithDecimalsIsRefused()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QLocale::setDefault(locale);
    GeometryTabFixture f;
    QVERIFY(f.sheet());
    QSpinBox *width = f.field("edit_width");
    QLineEdit *text = width->findChild<QLineEdit *>();
    QVERIFY(text);
    const QColor base = text->palette().color(QPalette::Base);
    width->setFocus();
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width, typed);
    QCOMPARE(text->text(), typed);
    QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 0, 0, 51));

    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(width->value(), 100);
    QCOMPARE(text->text(), QStringLiteral("100"));
    QCOMPARE(text->palette().color(QPalette::Base), base);
    QCOMPARE(f.itemSize(), QSize(100, 50));
}

void TestGeometryTab::floatingModeSwitchIsOneStep()
{
    GeometryTabFixture f;
    auto *box = f.sheet()->findChild<FloatingModeBox *>(QStringLiteral("widget_float_mode"));
    QVERIFY(box);
    QVERIFY(!box->isHidden());
    QVERIFY(!box->isChecked());

    QTest::mouseClick(box->checkBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, box->checkBox()->height() / 2));

    QVERIFY(box->isChecked());
    QVERIFY(f.window.first->extraHtml().isFloat());
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QVERIFY(!f.window.first->extraHtml().isFloat());
    f.stack()->redo();
    QVERIFY(f.window.first->extraHtml().isFloat());

    // A lock point chosen afterwards is a step of its own, whose undo leaves
    // the mode on.
    box = f.sheet()->findChild<FloatingModeBox *>(QStringLiteral("widget_float_mode"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box->floatingWidget()->positionWidget()->cell(8), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, 6));
    QCOMPARE(f.window.first->record(QStringLiteral("1024"))->floatProperties().lockPoint(), 8);
    QCOMPARE(f.stack()->count(), 2);
    f.stack()->undo();
    QCOMPARE(f.window.first->record(QStringLiteral("1024"))->floatProperties().lockPoint(), 1);
    QVERIFY(f.window.first->extraHtml().isFloat());
    f.stack()->redo();

    // Switching it off again is a step of its own.
    box = f.sheet()->findChild<FloatingModeBox *>(QStringLiteral("widget_float_mode"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box->checkBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, box->checkBox()->height() / 2));
    QVERIFY(!f.window.first->extraHtml().isFloat());
    QCOMPARE(f.stack()->count(), 3);
    f.stack()->undo();
    QVERIFY(f.window.first->extraHtml().isFloat());
}

void TestGeometryTab::anEditKeepsWhatOtherFieldsShowBeyondTheirRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("size");
    // A new size keeps the centre.
    QTest::newRow("a width typed keeps the top and the height")
        << "edit_width" << 60 << QPoint(40, 150000) << QSize(60, 1200000);
    QTest::newRow("a left edge typed keeps the top")
        << "edit_x" << 30 << QPoint(30, 150000) << QSize(100, 1200000);
    QTest::newRow("a top typed within the field keeps the height")
        << "edit_y" << 1000 << QPoint(20, 1000) << QSize(100, 1200000);
}

// A component carried over to a screen eight times wider than the one it was
// placed on may stand lower, and be higher, than the fields accept (top
// 99999, height 999999): here its top is at 150000 and it is 1200000 high,
// on a page 1400000 high. The fields show where it stands, and an edit of
// one of them leaves what the others show as it was.
void TestGeometryTab::anEditKeepsWhatOtherFieldsShowBeyondTheirRange()
{
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(QPoint, corner);
    QFETCH(QSize, size);
    GeometryTabFixture f([](MainWindowFixture &window) {
        const ScreenKey screen(ScreenResponsive(QStringLiteral("1024")), true);
        window.project->homePage()->pageData()->pageResponsiveData(screen)->setPageHeight(1400000);
        window.first->record(QStringLiteral("1024"))->geometry().setSize(QSize(100, 1200000));
        window.first->record(QStringLiteral("1024"))->geometry().setPos(QPointF(70, 750000));
    });
    QVERIFY(f.sheet());
    QCOMPARE(f.itemCorner(), QPoint(20, 150000));
    QCOMPARE(f.shownCorner(), QPoint(20, 150000));
    QCOMPARE(f.field("edit_height")->value(), 1200000);

    f.type(qPrintable(field), typed);

    QCOMPARE(f.itemCorner(), corner);
    QCOMPARE(f.itemSize(), size);
    QCOMPARE(f.shownCorner(), corner);
    QCOMPARE(QSize(f.field("edit_width")->value(), f.field("edit_height")->value()), size);
    QCOMPARE(f.stack()->count(), 1);
}

EDITOR_TEST_MAIN(TestGeometryTab)
#include "tst_geometrytab.moc"
