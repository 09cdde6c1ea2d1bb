/*
 * Tests the popup by clicking its tool bar button and reading the labels and check boxes found
 * among its children. The boxes are then clicked and the result is read from the shared
 * ManagerFilterVisibility instance, not from the popup. Widgets are identified by their exact
 * displayed text, so a change of wording in the popup has to be repeated here, unusual spellings
 * included.
 */
#include "EditorAreaFixture.h"
#include "EditorTestMain.h"
#include "GeneralGui/PopupFilteringComponentDisplay.h"
#include "Label.h"

#include <QCheckBox>

namespace {

// Opens the popup as the user does, from the mini tool bar's button.
PopupFilteringComponentDisplay *openPopup(EditorAreaFixture &fixture)
{
    QTest::mouseClick(fixture.button(QStringLiteral("Open filtering options and infos")), Qt::LeftButton);
    // Looked up by type below the tool bar, so the result is null if the click opened nothing;
    // callers check it before going on.
    return fixture.toolbar->findChild<PopupFilteringComponentDisplay *>();
}

// Returns the first box whose text matches exactly, or null if there is none.
QCheckBox *box(PopupFilteringComponentDisplay *popup, const QString &text)
{
    for (QCheckBox *candidate : popup->findChildren<QCheckBox *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

// The display-filters popup of the mini tool bar: the counts of the page
// and the check boxes of the filter options.
class TestPopupFilteringComponentDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void countsThePageOnce();
    void defaultOptionsCheckOnlyTheLayers();
    void eachBoxSwitchesItsBit_data();
    void eachBoxSwitchesItsBit();
};

void TestPopupFilteringComponentDisplay::countsThePageOnce()
{
    EditorAreaFixture fixture;
    // Five components at x 100, 250, 400, 550 and 700, the first two hidden on the 1024 screen:
    // this gives the counts 5, 2 and 0.
    for (int i = 0; i < 5; ++i) {
        TestComponent *component = addComponent(fixture.page, QPointF(100 + 150 * i, 200));
        if (i < 2)
            component->record(QStringLiteral("1024"))->setVisible(false);
    }
    fixture.show(fixture.page);

    PopupFilteringComponentDisplay *popup = openPopup(fixture);
    QVERIFY(popup);
    QStringList texts;
    for (const Label *label : popup->findChildren<Label *>())
        texts << label->text();

    // The three counts are one label's text, blank lines included. On failure the message lists
    // the texts that were found.
    QVERIFY2(texts.contains(QStringLiteral("5 components on page\n\n2 components have mask screen\n\n"
                                           "0 components have mask lang")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("Information about current page")));
    QVERIFY(texts.contains(QStringLiteral("Filtering options")));
    popup->close();
}

void TestPopupFilteringComponentDisplay::defaultOptionsCheckOnlyTheLayers()
{
    EditorAreaFixture fixture;
    PopupFilteringComponentDisplay *popup = openPopup(fixture);
    QVERIFY(popup);
    QStringList boxes;
    QStringList checked;
    for (const QCheckBox *candidate : popup->findChildren<QCheckBox *>()) {
        boxes << candidate->text();
        if (candidate->isChecked())
            checked << candidate->text();
    }
    // The lists are compared in order, so this also fixes the sequence of the boxes in the popup.
    QCOMPARE(boxes, (QStringList{"See all masqued components by screen", "See components on layers",
                                 "See all masqued components by lang", "Discativate all locked elments",
                                 "Desactivate all magnetic guides"}));
    QCOMPARE(checked, QStringList{"See components on layers"});
    popup->close();
}

void TestPopupFilteringComponentDisplay::eachBoxSwitchesItsBit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bit");
    // The rows cover 1, 2, 8, 16 and 32. The default value 12 is 8 + 4, and 4 has no row because
    // none of the five boxes belongs to it.
    QTest::newRow("hidden on the screen") << "See all masqued components by screen" << 1;
    QTest::newRow("hidden in the language") << "See all masqued components by lang" << 2;
    QTest::newRow("template layers") << "See components on layers" << 8;
    QTest::newRow("locked components inert") << "Discativate all locked elments" << 16;
    QTest::newRow("magnetic guides off") << "Desactivate all magnetic guides" << 32;
}

void TestPopupFilteringComponentDisplay::eachBoxSwitchesItsBit()
{
    QFETCH(QString, text);
    QFETCH(int, bit);
    EditorAreaFixture fixture;
    ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
    PopupFilteringComponentDisplay *popup = openPopup(fixture);
    QVERIFY(popup);
    QCheckBox *check = box(popup, text);
    QVERIFY(check);
    // Created after the popup is open, so that only signals caused by the clicks are counted.
    QSignalSpy changed(filter, &ManagerFilterVisibility::visibilityFilteringChanged);

    check->click();
    // Exclusive or covers both directions: bit 1 is off by default and gives 13, bit 8 is on and
    // gives 4. The other bits have to stay as they were.
    QCOMPARE(filter->settings().options(), 12 ^ bit);
    check->click();
    // The second click has to restore the default, which also leaves the shared filter unchanged
    // for the next row.
    QCOMPARE(filter->settings().options(), 12);
    // One signal for each click: a double announcement would show up here.
    QCOMPARE(changed.count(), 2);
    popup->close();
}

EDITOR_TEST_MAIN(TestPopupFilteringComponentDisplay)
#include "tst_popupfilteringcomponentdisplay.moc"
