/*
 * These Qt tests cover the inspector boxes for graphic filters, parallax and the roll-over
 * picture. Their common pattern is to bind a property to a box or widget, operate the child
 * controls, and then check both the property and the number of modified signals. No scene or undo
 * stack is involved, so one modified signal stands for one change of the component. The
 * ParallaxV2Widget tests also depend on the current screen, which is held by a process-wide
 * manager, so they set it before binding.
 */
#include "Button.h"
#include "CheckBox.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/FilterGraphicGroupBox.h"
#include "Inspector/Effects/FilterGraphicWidget.h"
#include "Inspector/Effects/FilterGraphicsItemWidget.h"
#include "Inspector/Effects/ParallaxBox.h"
#include "Inspector/Effects/ParallaxV2Widget.h"
#include "Inspector/Effects/ParallaxWidget.h"
#include "Inspector/Effects/PopupFilterWidgetItem.h"
#include "Inspector/Effects/PopupFiltersWidget.h"
#include "Inspector/Effects/RollOverGroupBox.h"
#include "Inspector/Effects/RollOverWidget.h"
#include "Inspector/SmtButtonTrVo.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Properties/FilterGraphicProperty.h"
#include "Properties/ParallaxProperty.h"
#include "Properties/ParallaxV2Property.h"
#include "Properties/RollOverProperty.h"
#include "SliderSpinBox.h"
#include "SpinBox.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

// addColumn and QFETCH need a metatype for the lists in the data rows. The macro has to stand at
// global scope, which is why it comes before the anonymous namespace.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The popup has a row widget for each kind it offers, so the kinds are read from its child
// widgets. Their order is part of what the tests compare.
QList<int> popupTypes(const PopupFiltersWidget *popup)
{
    QList<int> types;
    const QList<PopupFilterWidgetItem *> rows = popup->findChildren<PopupFilterWidgetItem *>();
    for (const PopupFilterWidgetItem *row : rows)
        types.append(row->item().type());
    return types;
}

QList<int> storedTypes(const FilterGraphicProperty &property)
{
    QList<int> types;
    for (const FilterGraphicsItem &item : property.filters())
        types.append(item.type());
    return types;
}

// Each filter gets the amount 20, which differs from the starting amounts 50 and 100 tested below,
// so a filter that was wrongly reset or edited stands out.
FilterGraphicProperty filtersOf(const QList<int> &types)
{
    FilterGraphicProperty property;
    property.setEnabled(true);
    for (int type : types)
        property.filters().append(FilterGraphicsItem(type, 20));
    return property;
}

void deleteClosedPopups()
{
    // Objects released with deleteLater normally wait for the event loop. Sending the
    // DeferredDelete events with a null receiver deletes all pending ones at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// This changes the screen for the whole process and it stays set for later tests. A test that
// wants a bound widget to show the new screen calls loadProperty itself.
void showScreen(const QString &key)
{
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(key));
}

} // namespace

class TestEffectWidgets : public QObject
{
    Q_OBJECT

private slots:
    void popupOffersTheKindsNotUsed_data();
    void popupOffersTheKindsNotUsed();
    void newFilterStartsAtItsDefault_data();
    void newFilterStartsAtItsDefault();
    void amountEditIsOneChange();
    void removingTheOnlyFilterEmptiesTheList();
    void addFilterClickWhileShownHidesThePopup();

    void parallaxToggleKeepsTheShownSpeed_data();
    void parallaxToggleKeepsTheShownSpeed();
    void parallaxSpeedChoiceIsWritten();

    void parallaxV2NewRecordShowsDefaults();
    void parallaxV2VersionOneStoresTheHiddenOffset();
    void parallaxV2EditStaysOnItsScreen();
    void parallaxV2ScreenWithoutValueShowsTheEdited();

    void rollOverOffersOnlyThePicture();
    void rollOverOnADeveloperMachineEditsTheOverlayText();
    void rollOverRemovingThePictureKeepsEnabled();
};

void TestEffectWidgets::popupOffersTheKindsNotUsed_data()
{
    // present holds the filters already stored and offered the kinds the popup must list. With 3
    // and 1 stored it lists 2, 4, 5, in ascending order whatever the stored order is.
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("no filter offers all five") << QList<int>() << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("a present kind is not offered") << QList<int>{3, 1} << QList<int>{2, 4, 5};
    QTest::newRow("all five present offer nothing") << QList<int>{1, 2, 3, 4, 5} << QList<int>();
}

void TestEffectWidgets::popupOffersTheKindsNotUsed()
{
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, offered);
    FilterGraphicProperty property = filtersOf(present);
    FilterGraphicGroupBox box;
    // The filter tests that open the popup show the box first; those that edit existing rows work
    // on a box that is not shown.
    box.show();
    box.bindProperty(&property);
    box.contentWidget()->addButton()->click();
    // The popup must exist even when all five kinds are used and it has no row to offer.
    QVERIFY(box.contentWidget()->popup());
    QCOMPARE(popupTypes(box.contentWidget()->popup()), offered);
}

void TestEffectWidgets::newFilterStartsAtItsDefault_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("label");
    QTest::newRow("a hue rotation starts at 50") << 3 << 50 << "Color rotation";
    QTest::newRow("a sepia starts at 100") << 1 << 100 << "Sepia";
    QTest::newRow("a negative starts at 100") << 5 << 100 << "Negative";
}

void TestEffectWidgets::newFilterStartsAtItsDefault()
{
    QFETCH(int, type);
    QFETCH(int, amount);
    QFETCH(QString, label);
    // One filter of another kind is already there, so the test can tell that the new one is
    // appended behind it.
    FilterGraphicProperty property = filtersOf({2});
    FilterGraphicGroupBox box;
    box.show();
    box.bindProperty(&property);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    box.contentWidget()->addButton()->click();
    // The popup may be deleted once a kind is chosen. QPointer then becomes null, and the check
    // after the click accepts either a deleted or a hidden popup.
    QPointer<PopupFiltersWidget> popup = box.contentWidget()->popup();
    QVERIFY(popup);
    // row stays null if the wanted kind is not offered, and the check after the loop stops the
    // test before the click.
    PopupFilterWidgetItem *row = nullptr;
    for (PopupFilterWidgetItem *candidate : popup->findChildren<PopupFilterWidgetItem *>()) {
        if (candidate->item().type() == type)
            row = candidate;
    }
    QVERIFY(row);

    QTest::mouseClick(row, Qt::LeftButton);

    QCOMPARE(storedTypes(property), QList<int>({2, type}));
    QCOMPARE(property.filters().last().value(), amount);
    QCOMPARE(modified.count(), 1);
    QVERIFY(!popup || !popup->isVisible());
    // The row widgets are fetched after the click so that the list includes the new filter.
    const QList<FilterGraphicsItemWidget *> rows = box.contentWidget()->itemWidgets();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last()->label()->text(), label);
    QCOMPARE(rows.last()->amount()->value(), amount);
    // The amount range depends on the kind: type 3, the color rotation, goes up to 360, while
    // types 1 and 5 stop at 100.
    QCOMPARE(rows.last()->amount()->maximum(), type == 3 ? 360 : 100);
}

void TestEffectWidgets::amountEditIsOneChange()
{
    FilterGraphicProperty property = filtersOf({1, 3});
    FilterGraphicGroupBox box;
    box.bindProperty(&property);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

    // Row 1 belongs to filter 1 of the property. The edit goes through the spin box inside the
    // combined slider control, and keeping the two parts in step must not report a second change.
    box.contentWidget()->itemWidgets().at(1)->amount()->spinBox()->setValue(90);

    QCOMPARE(property.filters().at(1).value(), 90);
    QCOMPARE(property.filters().at(0).value(), 20);
    QCOMPARE(modified.count(), 1);
}

void TestEffectWidgets::removingTheOnlyFilterEmptiesTheList()
{
    FilterGraphicProperty property = filtersOf({4});
    FilterGraphicGroupBox box;
    box.bindProperty(&property);
    QVERIFY(box.isChecked());
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

    box.contentWidget()->itemWidgets().first()->removeButton()->click();

    QVERIFY(property.filters().isEmpty());
    // Removing the last filter leaves the effect switched on with an empty list; the two states
    // are independent.
    QVERIFY(property.isEnabled());
    QCOMPARE(modified.count(), 1);
    QVERIFY(box.contentWidget()->itemWidgets().isEmpty());
    // An enabled property without filters must write no CSS declaration at all, not a filter
    // declaration with an empty value.
    CssBlock block;
    property.writeCss(block);
    QCOMPARE(block.declarations(), QString());
}

void TestEffectWidgets::addFilterClickWhileShownHidesThePopup()
{
    FilterGraphicProperty property = filtersOf({1});
    FilterGraphicGroupBox box;
    box.show();
    box.bindProperty(&property);
    QPushButton *add = box.contentWidget()->addButton();

    add->click();
    QPointer<PopupFiltersWidget> first = box.contentWidget()->popup();
    QVERIFY(first && first->isVisible());
    // The same button opens and closes: a second click while the popup is visible hides it instead
    // of opening another.
    add->click();
    QVERIFY(!first || !first->isVisible());
    // Hiding is not enough: once pending deletions are delivered the pointer must be null, so
    // closed popups do not pile up.
    deleteClosedPopups();
    QVERIFY(!first);

    // The list is changed behind the box's back and bound again. With 1 and 2 stored the next
    // popup must offer 3, 4, 5, so it has to be built from the current filters and not from those
    // of the first popup.
    property.filters().append(FilterGraphicsItem(2, 100));
    box.bindProperty(&property);
    add->click();
    QPointer<PopupFiltersWidget> second = box.contentWidget()->popup();
    QVERIFY(second && second->isVisible());
    QCOMPARE(popupTypes(second), QList<int>({3, 4, 5}));
}

void TestEffectWidgets::parallaxToggleKeepsTheShownSpeed_data()
{
    // stored is the speed before binding, shownIndex the combo's index after it and written the
    // speed after the toggle. The combo has four entries, 0 to 3, so 7 selects nothing (-1) and
    // the toggle writes 0 in its place.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("written");
    QTest::newRow("a new record shows static and stays at 0") << 0 << 0 << 0;
    QTest::newRow("a medium speed is kept") << 2 << 2 << 2;
    QTest::newRow("an unknown speed shows nothing and becomes 0") << 7 << -1 << 0;
}

void TestEffectWidgets::parallaxToggleKeepsTheShownSpeed()
{
    QFETCH(int, stored);
    QFETCH(int, shownIndex);
    QFETCH(int, written);
    ParallaxProperty property;
    QVERIFY(!property.isEnabled());
    property.setSpeed(stored);
    ParallaxBox box;
    // The spy is in place before the binding, so the zero count below shows that binding reports
    // no change, even for a speed the combo cannot show.
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    box.bindProperty(&property);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(box.contentWidget()->speedCombo()->currentIndex(), shownIndex);
    QCOMPARE(box.contentWidget()->speedCombo()->count(), 4);

    box.checkBox()->click();

    QVERIFY(property.isEnabled());
    QCOMPARE(property.speed(), written);
    // The toggle writes the enabled state and the speed together and reports them as one
    // modification.
    QCOMPARE(modified.count(), 1);
}

void TestEffectWidgets::parallaxSpeedChoiceIsWritten()
{
    ParallaxProperty property;
    ParallaxBox box;
    box.bindProperty(&property);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    QComboBox *combo = box.contentWidget()->speedCombo();
    combo->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to stand for the
    // user's choice.
    emit combo->activated(3);
    QCOMPARE(property.speed(), 3);
    // Choosing a speed must not switch the effect on; that is left to the check box.
    QVERIFY(!property.isEnabled());
    QCOMPARE(modified.count(), 1);
}

void TestEffectWidgets::parallaxV2NewRecordShowsDefaults()
{
    ParallaxV2Property property;
    ParallaxV2Widget widget;
    QSignalSpy modified(&widget, &ParallaxV2Widget::modified);
    // Both screens are tried because speed and offset are kept per screen, and a new record must
    // show the same defaults on either.
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        showScreen(screen);
        widget.bindProperty(2, &property);
        QCOMPARE(widget.speedEdit()->value(), 10);
        QCOMPARE(widget.offsetEdit()->value(), 0);
        QCOMPARE(widget.scaleEdit()->value(), 100);
        // The widget is not shown in this test, so isVisible would be false in any case. isHidden
        // tells whether the panel itself was hidden.
        QVERIFY(!widget.offsetPanel()->isHidden());
    }
    QCOMPARE(modified.count(), 0);
}

void TestEffectWidgets::parallaxV2VersionOneStoresTheHiddenOffset()
{
    ParallaxV2Property property;
    // Only screen 320 gets an offset. Screen 960 has none of its own and therefore shows 25 as
    // well.
    property.setOffsetY(25, QStringLiteral("320"));
    ParallaxV2Widget widget;
    showScreen(QStringLiteral("960"));
    widget.bindProperty(1, &property);
    QVERIFY(widget.offsetPanel()->isHidden());
    QCOMPARE(widget.offsetEdit()->value(), 25);

    // Editing the speed also stores the offset for 960, although version 1 hides its panel. If 960
    // still borrowed from 320, the later change there would turn its offset from 25 into 5.
    widget.speedEdit()->setValue(60);

    // 960 now holds the offset it showed, whatever 320 holds later.
    property.setOffsetY(5, QStringLiteral("320"));
    QCOMPARE(property.offsetY(QStringLiteral("960")), 25);
    QCOMPARE(property.speedPercent(QStringLiteral("960")), 60);
}

void TestEffectWidgets::parallaxV2EditStaysOnItsScreen()
{
    ParallaxV2Property property;
    // Screen 320 gets values unlike those entered for 960, so an edit that reached the wrong
    // screen would show up in the last two comparisons.
    property.setSpeedPercent(30, QStringLiteral("320"));
    property.setOffsetY(3, QStringLiteral("320"));
    ParallaxV2Widget widget;
    QSignalSpy modified(&widget, &ParallaxV2Widget::modified);
    showScreen(QStringLiteral("960"));
    widget.bindProperty(2, &property);

    widget.speedEdit()->setValue(70);
    widget.offsetEdit()->setValue(-40);

    // The speed and the offset are separate edits, so two modifications are expected.
    QCOMPARE(modified.count(), 2);
    QCOMPARE(property.speedPercent(QStringLiteral("960")), 70);
    QCOMPARE(property.offsetY(QStringLiteral("960")), -40);
    QCOMPARE(property.speedPercent(QStringLiteral("320")), 30);
    QCOMPARE(property.offsetY(QStringLiteral("320")), 3);
}

void TestEffectWidgets::parallaxV2ScreenWithoutValueShowsTheEdited()
{
    ParallaxV2Property property;
    ParallaxV2Widget widget;
    showScreen(QStringLiteral("960"));
    widget.bindProperty(2, &property);
    widget.speedEdit()->setValue(55);
    widget.offsetEdit()->setValue(7);
    widget.scaleEdit()->setValue(200);

    showScreen(QStringLiteral("320"));
    // The widget is asked to load again after the screen change. Screen 320 has no values, so it
    // shows the speed 55 and offset 7 entered on 960.
    widget.loadProperty();

    QCOMPARE(widget.speedEdit()->value(), 55);
    QCOMPARE(widget.offsetEdit()->value(), 7);
    QCOMPARE(widget.scaleEdit()->value(), 200);
    // scaleImage takes no screen key: the scale is one value shared by all screens.
    QCOMPARE(property.scaleImage(), 200);
}

void TestEffectWidgets::rollOverOffersOnlyThePicture()
{
    RollOverProperty property;
    // A type other than the one offered by default is not needed to show the combo here; the value
    // is stored so the last check can prove that binding without a type combo leaves it alone.
    property.setTypeEffect(1);
    RollOverGroupBox box;
    box.show();
    box.bindProperty(&property);
    RollOverWidget *content = box.contentWidget();

    QVERIFY(!content->typeCombo());
    QVERIFY(content->findChildren<QComboBox *>().isEmpty());
    QVERIFY(content->picker());
    QVERIFY(!content->picker()->positionChooser());
    QVERIFY(!content->picker()->displayModeChooser());
    QVERIFY(!content->picker()->removeButton()->isHidden());
    QCOMPARE(property.typeEffect(), 1);
}

void TestEffectWidgets::rollOverOnADeveloperMachineEditsTheOverlayText()
{
    QTemporaryDir settings;
    // setPath affects QSettings objects created afterwards, so it comes before the first one. It
    // keeps the developer_mode entry out of the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings().setValue(QStringLiteral("developer_mode"), true);
    RollOverProperty property;
    property.setEnabled(true);
    RollOverGroupBox box;
    box.show();
    box.bindProperty(&property);
    RollOverWidget *content = box.contentWidget();
    // The entry is removed as soon as the box is built and bound, so the tests that follow get the
    // plain version. The controls already created must stay.
    QSettings().remove(QStringLiteral("developer_mode"));

    QVERIFY(content->typeCombo());
    QVERIFY(content->textButton());
    // The positions in the layout fix the order on screen: the type combo, then the picture
    // picker, then the text button.
    auto *layout = content->layout();
    QCOMPARE(layout->indexOf(content->typeCombo()), 0);
    QCOMPARE(layout->indexOf(content->picker()), 1);
    QCOMPARE(layout->indexOf(content->textButton()), 2);
    // A change made in the text's tool box is one change of the component.
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);
    // The button's own signal is emitted directly, so the forwarding through the box is tested
    // without opening the tool box.
    emit content->textButton()->modified();
    QCOMPARE(modified.count(), 1);
}

void TestEffectWidgets::rollOverRemovingThePictureKeepsEnabled()
{
    RollOverProperty property;
    property.setEnabled(true);
    property.setTypeEffect(1);
    property.image().setUuidRes(QStringLiteral("res-1"));
    RollOverGroupBox box;
    box.show();
    box.bindProperty(&property);
    QVERIFY(box.isChecked());
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

    // Removing the picture clears the image reference and nothing else: the box stays enabled, the
    // effect type stays 1, and the whole action is one modification.
    box.contentWidget()->picker()->removeButton()->click();

    QVERIFY(property.image().isUuidResEmpty());
    QVERIFY(property.isEnabled());
    QCOMPARE(property.typeEffect(), 1);
    QCOMPARE(modified.count(), 1);
}

EDITOR_TEST_MAIN(TestEffectWidgets)
#include "tst_effectwidgets.moc"
