/*
 * Checks the inspector's text-wrap tab: which tabs a component lists, which wrap modes the combo
 * box offers, and what the check box and the margin write into the component. The scene tests
 * build a WrapTabFixture, which puts a text and an overlapping component on a page, shows it and
 * selects the component. They then work the widgets and read the outcome from the component's
 * data, the undo stack and the wrap shapes of the text's item. The tab order test reads
 * descriptors alone and needs no scene. The stored modes are 0 for no wrapping, 1 for the box and
 * 2 for the picture outline.
 */
#include "CheckBox.h"
#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/SheetTextWrappingWidget.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingBox.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingWidget.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QSpinBox>
#include <QUndoStack>

// QTest keeps the cells of a data table as QVariant, so a column of this type needs the
// declaration. The shared pointer lets the table own the components.
Q_DECLARE_METATYPE(std::shared_ptr<DataItemBase>)

namespace {

const ScreenResponsive S1024(QStringLiteral("1024"));
const ScreenResponsive S320(QStringLiteral("320"));

// Gives the component the same box on both screens. The stored position is the centre, not the
// corner: QRect(280, 150, 80, 80) is stored as (320, 190). The conversion to QRectF matters, since
// the integer QRect::center() would give (319, 189).
void place(DataItemBase *component, const QRect &box)
{
    for (const ScreenResponsive &screen : {S1024, S320}) {
        DataResponsiveComp *record = component->responsiveComp(ScreenKey(screen));
        record->geometry().setSize(box.size());
        record->geometry().setPos(QRectF(box).center());
    }
}

// The open test project's scene with a classic text and, over its left
// part, the component whose text-wrap tab is shown in the inspector.
struct WrapTabFixture
{
    // The text covers x 300 to 600 and y 100 to 300, the component x 280 to 360 and y 150 to 230,
    // so they overlap by 60 pixels. The mode goes straight into the data before the page is shown,
    // which leaves the undo stack empty for the tests that count its steps.
    explicit WrapTabFixture(DataItemBase *wrapper, int typeWrap)
    {
        text = new DataItemText();
        place(text, QRect(300, 100, 300, 200));
        text->multilingualText(LangKey(QStringLiteral("fr")))->setHtml(QStringLiteral("<p>words</p>"));
        fixture.page->pageData()->items().append(text);
        component = wrapper;
        component->textWrapping().setTypeWrap(typeWrap);
        place(component, QRect(280, 150, 80, 80));
        fixture.page->pageData()->items().append(component);
        fixture.show(fixture.page);
        // Comes last: the item has to be on the shown scene to be selected. The inspector is a
        // member, so it already exists when this body runs.
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    // Looks the tab up at each call, so no pointer is kept while the inspector's sheets change.
    // The result is null when the selection has no such tab; modes() and margin() use it unchecked
    // and so need a component that has one.
    SheetTextWrappingWidget *sheet() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *wrapping = qobject_cast<SheetTextWrappingWidget *>(sheet))
                return wrapping;
        }
        return nullptr;
    }
    QComboBox *modes() const { return sheet()->wrappingBox()->wrappingWidget()->modeList(); }
    QSpinBox *margin() const { return sheet()->wrappingBox()->wrappingWidget()->marginSpin(); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // Asks the text's item on the scene rather than the component's data, so a mode that was
    // stored but never reached the text gives false. Looking at the first shape is enough with one
    // wrapping component on the page.
    bool textFlows() const
    {
        const QList<TextWrappingShape> shapes = fixture.itemOf(text)->textWrapShapes();
        return !shapes.isEmpty() && shapes.first().isValid();
    }

    // Declared before the inspector, so it is built first and destroyed last.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemText *text = nullptr;
    DataItemBase *component = nullptr;
};

} // namespace

// The text-wrap tab of the inspector on the real scene: the modes offered,
// the box that switches wrapping, the margin of the current screen, each
// change one undo step after which the texts flow again.
class TestSheetTextWrapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void tabSitsBeforeTheGeometryTab_data();
    void tabSitsBeforeTheGeometryTab();
    void colourZoneWrapsItsBoxOnly();
    void imageOffersBothModes_data();
    void imageOffersBothModes();
    void checkingTheBoxWrapsText();
    void uncheckingTheBoxLetsTextFlowBack();
    void marginIsTheCurrentScreens();
};

// Each row holds the full list of icons in order. Only the part before the last two entries
// varies: link and effects, effects alone, or neither.
void TestSheetTextWrapping::tabSitsBeforeTheGeometryTab_data()
{
    QTest::addColumn<std::shared_ptr<DataItemBase>>("component");
    QTest::addColumn<QStringList>("icons");
    const QString wrap = QStringLiteral(":/components/sheets/text_wrapping.png");
    const QString geometry = QStringLiteral(":/components/sheets/geometry.png");
    const QString effects = QStringLiteral(":/components/sheets/effects.png");
    const QString link = QStringLiteral(":/components/sheets/link.png");
    QTest::newRow("image") << std::shared_ptr<DataItemBase>(new DataItemImage)
                           << QStringList{":/components/image.png", link, effects, wrap, geometry};
    QTest::newRow("colour zone") << std::shared_ptr<DataItemBase>(new DataItemColor)
                                 << QStringList{":/components/zone_color.png", link, effects, wrap, geometry};
    QTest::newRow("audio") << std::shared_ptr<DataItemBase>(new DataItemAudio)
                           << QStringList{":/components/audio.png", wrap, geometry};
    QTest::newRow("video") << std::shared_ptr<DataItemBase>(new DataItemVideo)
                           << QStringList{":/components/video.png", wrap, geometry};
    QTest::newRow("gallery") << std::shared_ptr<DataItemBase>(new DataItemGallery)
                             << QStringList{":/components/gallery.png", effects, wrap, geometry};
    QTest::newRow("slideshow") << std::shared_ptr<DataItemBase>(new DataItemSlideShow)
                               << QStringList{":/components/carousel.png", effects, wrap, geometry};
}

void TestSheetTextWrapping::tabSitsBeforeTheGeometryTab()
{
    QFETCH(std::shared_ptr<DataItemBase>, component);
    QFETCH(QStringList, icons);
    QStringList listed;
    for (const SheetDescriptor &tab : component->descriptor().sheets) {
        listed << tab.icon;
        if (tab.icon.endsWith(QLatin1String("text_wrapping.png"))) {
            // The expected label goes through the translator too, so the comparison does not
            // depend on the language loaded.
            QCOMPARE(tab.label, QCoreApplication::translate("SheetTextWrapping", "Text wrap tab label"));
            std::unique_ptr<SheetWidget> sheet(tab.factory());
            QVERIFY(qobject_cast<SheetTextWrappingWidget *>(sheet.get()));
        }
    }
    // The loop checks nothing when no tab has the wrap icon; this comparison catches a tab that is
    // missing, added or out of place.
    QCOMPARE(listed, icons);
}

// With a single mode there is nothing to choose, so the list is disabled and the check box alone
// switches wrapping. Its click stores the mode of the only entry, 1.
void TestSheetTextWrapping::colourZoneWrapsItsBoxOnly()
{
    WrapTabFixture f(new DataItemColor, 0);
    QVERIFY(f.sheet());
    QCOMPARE(f.modes()->count(), 1);
    QCOMPARE(f.modes()->itemData(0).toInt(), 1);
    QVERIFY(!f.modes()->isEnabled());
    f.sheet()->wrappingBox()->checkBox()->click();
    QCOMPARE(f.component->textWrapping().typeWrap(), 1);
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(f.textFlows());
}

void TestSheetTextWrapping::imageOffersBothModes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("checked");
    // A component without wrapping still has mode 1 selected in the list; only the unchecked box
    // tells it from a component that stores 1.
    QTest::newRow("no wrapping") << 0 << 1 << false;
    QTest::newRow("box") << 1 << 1 << true;
    QTest::newRow("picture outline") << 2 << 2 << true;
}

void TestSheetTextWrapping::imageOffersBothModes()
{
    QFETCH(int, stored);
    QFETCH(int, selected);
    QFETCH(bool, checked);
    WrapTabFixture f(new DataItemImage, stored);
    QVERIFY(f.sheet());
    QCOMPARE(f.modes()->count(), 2);
    QCOMPARE(f.modes()->itemData(0).toInt(), 1);
    QCOMPARE(f.modes()->itemData(1).toInt(), 2);
    QVERIFY(f.modes()->isEnabled());
    QCOMPARE(f.modes()->currentData().toInt(), selected);
    QCOMPARE(f.sheet()->wrappingBox()->isChecked(), checked);
    QCOMPARE(f.margin()->value(), 5);
    // Filling the widgets from the data must not count as an edit.
    QCOMPARE(f.stack()->count(), 0);
}

// Takes the stored mode from 0 to 1 with the box, then to 2 with the list, and back to 0 with two
// undos, one for each change.
void TestSheetTextWrapping::checkingTheBoxWrapsText()
{
    WrapTabFixture f(new DataItemImage, 0);
    QVERIFY(!f.textFlows());
    f.sheet()->wrappingBox()->checkBox()->click();
    QCOMPARE(f.component->textWrapping().typeWrap(), 1);
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(f.textFlows());
    // The picture outline chosen in the list.
    f.modes()->setCurrentIndex(1);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(), so
    // the test emits it. Index 1 is the entry that holds mode 2.
    emit f.modes()->activated(1);
    QCOMPARE(f.component->textWrapping().typeWrap(), 2);
    f.stack()->undo();
    f.stack()->undo();
    // Read through the item on the scene, so the check holds even if the undo put another object
    // in place of the component.
    QCOMPARE(dynamic_cast<DataItemBase *>(f.fixture.itemOf(f.component)->data())->textWrapping().typeWrap(),
             0);
    QVERIFY(!f.textFlows());
}

void TestSheetTextWrapping::uncheckingTheBoxLetsTextFlowBack()
{
    WrapTabFixture f(new DataItemImage, 1);
    // The mode was stored before the page was shown, so the text must wrap on first display and
    // not only after a change in the tab.
    QVERIFY(f.textFlows());
    f.sheet()->wrappingBox()->checkBox()->click();
    QCOMPARE(f.component->textWrapping().typeWrap(), 0);
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(!f.textFlows());
}

void TestSheetTextWrapping::marginIsTheCurrentScreens()
{
    WrapTabFixture f(new DataItemImage, 1);
    // QSpinBox emits valueChanged for a value set from code as well, so no signal is emitted by
    // hand here. It takes a real change, from 5 to 30.
    f.margin()->setValue(30);
    QCOMPARE(f.component->responsiveComp(ScreenKey(S1024))->textWrap().margin(), 30);
    // The other screen keeps the 5 that a new component starts with.
    QCOMPARE(f.component->responsiveComp(ScreenKey(S320))->textWrap().margin(), 5);
    QCOMPARE(f.stack()->count(), 1);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
EDITOR_TEST_MAIN(TestSheetTextWrapping)
#include "tst_sheettextwrapping.moc"
