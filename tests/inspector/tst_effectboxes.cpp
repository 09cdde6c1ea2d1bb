/*
 * Runs the inspector's opacity, blur, border, corner and shadow boxes against real property
 * objects, without a page or scene. makeBox builds a bound box for a kind given by name and wraps
 * what differs between the kinds in callbacks, so that three data-driven tests can treat all five
 * alike. Those tests watch the box's modified signal and the serialized text of its property: the
 * text tells whether the data changed, the signal whether that was announced. The last two tests
 * use concrete boxes, one following values from property to controls, the other from controls to
 * property.
 */
#include "CheckBox.h"
#include "Controls/FourValues/LineEditBorder.h"
#include "Controls/FourValues/LineEditCorner.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/WheelSpinBox.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/BlurGroupBox.h"
#include "Inspector/Effects/BlurWidget.h"
#include "Inspector/Effects/BorderGroupBox.h"
#include "Inspector/Effects/BorderWidget.h"
#include "Inspector/Effects/CornerGroupBox.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Effects/OpacityGroupBox.h"
#include "Inspector/Effects/OpacityWidget.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "Inspector/Effects/ShadowWidget.h"
#include "Properties/BlurProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/OpacityProperty.h"
#include "Properties/ShadowProperty.h"
#include "QueuedCalls.h"
#include "Slider.h"
#include "SliderSpinBox.h"
#include "SpinBox.h"
#include "TypeNumber.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// One effect box bound to its property as a sheet binds it, with a user's
// edit of its content.
struct BoxUnderTest
{
    // The struct owns the box and the property, while the callbacks hold plain pointers to the
    // same objects. Moving the struct keeps those pointers valid, because moving a unique_ptr
    // leaves its object in place, but a callback must not be called after the struct is gone.
    std::unique_ptr<GroupBoxExpandableInspector> box;
    std::unique_ptr<Serializable> property;
    std::function<bool()> isEnabled;
    std::function<void()> edit;
    // Binds the box to another property of the same kind.
    std::function<void(Serializable *)> rebind;
};

// Start values are written before bindProperty, so the box meets them when it is bound. A name
// that matches no branch ends in the last one and yields a shadow box, so a kind added to addKinds
// needs its own branch here.
BoxUnderTest makeBox(const QString &kind)
{
    BoxUnderTest made;
    if (kind == QLatin1String("opacity")) {
        auto *property = new OpacityProperty;
        property->value() = 70;
        auto *box = new OpacityGroupBox;
        box->bindProperty(property);
        made.isEnabled = [property] {
            return property->isEnabled();
        };
        // The edit has to differ from the start value, here 70 to 20, because oneEditOneModified
        // expects the property's serialized text to change.
        made.edit = [box] {
            box->contentWidget()->sliderSpinBox()->spinBox()->setValue(20);
        };
        // static_cast checks nothing at run time, so the caller must pass a property of this box's
        // kind. bindingIsSilent ensures that by making both sides from the same name.
        made.rebind = [box](Serializable *other) {
            box->bindProperty(static_cast<OpacityProperty *>(other));
        };
        made.box.reset(box);
        made.property.reset(property);
    } else if (kind == QLatin1String("blur")) {
        auto *property = new BlurProperty;
        property->value() = 9;
        auto *box = new BlurGroupBox;
        box->bindProperty(property);
        made.isEnabled = [property] {
            return property->isEnabled();
        };
        made.edit = [box] {
            box->contentWidget()->slider()->setValue(3);
        };
        made.rebind = [box](Serializable *other) {
            box->bindProperty(static_cast<BlurProperty *>(other));
        };
        made.box.reset(box);
        made.property.reset(property);
    } else if (kind == QLatin1String("border")) {
        auto *property = new BorderProperty;
        property->widths() = {1, 2, 3, 4};
        property->colors() = {WColorRGBA(Qt::red)};
        auto *box = new BorderGroupBox;
        box->bindProperty(property);
        made.isEnabled = [property] {
            return property->isEnabled();
        };
        made.edit = [box] {
            // A failing QVERIFY returns from the lambda alone: the failure is recorded, but the
            // test that called edit goes on to its next check.
            QVERIFY(typeNumber(box->contentWidget()->editor()->lineEdit(), QStringLiteral("6")));
        };
        made.rebind = [box](Serializable *other) {
            box->bindProperty(static_cast<BorderProperty *>(other));
        };
        made.box.reset(box);
        made.property.reset(property);
    } else if (kind == QLatin1String("corner")) {
        auto *property = new CornerProperty;
        property->radii() = {8};
        auto *box = new CornerGroupBox;
        box->bindProperty(property);
        made.isEnabled = [property] {
            return property->isEnabled();
        };
        made.edit = [box] {
            QVERIFY(typeNumber(box->contentWidget()->editor()->lineEdit(), QStringLiteral("12")));
        };
        made.rebind = [box](Serializable *other) {
            box->bindProperty(static_cast<CornerProperty *>(other));
        };
        made.box.reset(box);
        made.property.reset(property);
    } else {
        auto *property = new ShadowProperty;
        property->angle() = 120;
        property->offset() = 7;
        auto *box = new ShadowGroupBox;
        box->bindProperty(property);
        made.isEnabled = [property] {
            return property->isEnabled();
        };
        made.edit = [box] {
            box->contentWidget()->offsetBox()->spinBox()->setValue(11);
        };
        made.rebind = [box](Serializable *other) {
            box->bindProperty(static_cast<ShadowProperty *>(other));
        };
        made.box.reset(box);
        made.property.reset(property);
    }
    return made;
}

} // namespace

// The effect boxes of the sheets: the header is the enable flag, binding is
// silent, and each edit is announced once.
class TestEffectBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and runs a test once per row of the slot
    // with the same name plus _data.
    void headerChangesOnlyTheFlag_data();
    void headerChangesOnlyTheFlag();
    void bindingIsSilent_data();
    void bindingIsSilent();
    void oneEditOneModified_data();
    void oneEditOneModified();
    void boundValuesAreShown();
    void editsLandInTheProperty();
};

namespace {
void addKinds()
{
    QTest::addColumn<QString>("kind");
    // These names serve as row names and as the argument of makeBox, so they must be spelled as in
    // its comparisons.
    for (const char *kind : {"opacity", "blur", "border", "corner", "shadow"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}
} // namespace

void TestEffectBoxes::headerChangesOnlyTheFlag_data()
{
    addKinds();
}

void TestEffectBoxes::headerChangesOnlyTheFlag()
{
    QFETCH(QString, kind);
    BoxUnderTest made = makeBox(kind);
    QVERIFY(!made.isEnabled());
    // Taken while the flag is off. The comparison at the end is made with the flag off again, so
    // it holds even if the text contains the flag, and a difference means the two clicks altered
    // something else.
    const QString before = made.property->toString(QStringLiteral("p"));
    QSignalSpy modified(made.box.get(), &GroupBoxExpandableInspector::modified);
    made.box->checkBox()->click();
    QVERIFY(made.isEnabled());
    QCOMPARE(modified.count(), 1);
    made.box->checkBox()->click();
    QVERIFY(!made.isEnabled());
    QCOMPARE(modified.count(), 2);
    QCOMPARE(made.property->toString(QStringLiteral("p")), before);
}

void TestEffectBoxes::bindingIsSilent_data()
{
    addKinds();
}

void TestEffectBoxes::bindingIsSilent()
{
    QFETCH(QString, kind);
    BoxUnderTest made = makeBox(kind);
    BoxUnderTest other = makeBox(kind);
    // The spy starts after makeBox has done the first binding, so signals sent directly during
    // that binding are not counted.
    QSignalSpy modified(made.box.get(), &GroupBoxExpandableInspector::modified);
    // Binding again, now to an enabled property of another component.
    other.box->checkBox()->click();
    // Read after the click that enabled the property, so that the comparison below covers the
    // rebinding and not the click.
    const QString before = other.property->toString(QStringLiteral("p"));
    made.rebind(other.property.get());
    // A modified signal sent from a queued call would arrive after rebind has returned; without
    // this wait the count of 0 could be read too early.
    QVERIFY(waitPastQueuedCalls());
    QCOMPARE(modified.count(), 0);
    // The box's first property was disabled, so a checked header shows that the flag was taken
    // from the new one.
    QVERIFY(made.box->isChecked());
    QCOMPARE(other.property->toString(QStringLiteral("p")), before);
}

void TestEffectBoxes::oneEditOneModified_data()
{
    addKinds();
}

void TestEffectBoxes::oneEditOneModified()
{
    QFETCH(QString, kind);
    BoxUnderTest made = makeBox(kind);
    made.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(made.box.get(), TEST_WAIT_MS));
    // Created once the window is exposed, so that signals sent while it was being shown do not
    // count as part of the edit.
    QSignalSpy modified(made.box.get(), &GroupBoxExpandableInspector::modified);
    const QString before = made.property->toString(QStringLiteral("p"));
    made.edit();
    // Read without waiting, so the signal has to be sent before edit returns.
    QCOMPARE(modified.count(), 1);
    QVERIFY(made.property->toString(QStringLiteral("p")) != before);
}

void TestEffectBoxes::boundValuesAreShown()
{
    OpacityProperty opacity;
    opacity.setEnabled(true);
    opacity.value() = 35;
    OpacityGroupBox opacityBox;
    opacityBox.bindProperty(&opacity);
    QVERIFY(opacityBox.isChecked());
    QCOMPARE(opacityBox.contentWidget()->sliderSpinBox()->value(), 35);

    BlurProperty blur;
    blur.value() = 9;
    BlurGroupBox blurBox;
    blurBox.bindProperty(&blur);
    QVERIFY(!blurBox.isChecked());
    QCOMPARE(blurBox.contentWidget()->slider()->value(), 9);
    // The slider and the spin box show the same value, so binding has to fill both.
    QCOMPARE(blurBox.contentWidget()->spinBox()->value(), 9);

    ShadowProperty shadow;
    shadow.angle() = 120;
    shadow.strength() = 13;
    ShadowGroupBox shadowBox;
    shadowBox.bindProperty(&shadow);
    QCOMPARE(shadowBox.contentWidget()->angleWheel()->spinBox()->value(), 120);
    QCOMPARE(shadowBox.contentWidget()->strengthBox()->value(), 13);
    // The test sets no offset, so this is the value a new ShadowProperty starts with.
    QCOMPARE(shadowBox.contentWidget()->offsetBox()->value(), 4);
}

void TestEffectBoxes::editsLandInTheProperty()
{
    // None of the properties in this test is enabled first: edits must reach the property even
    // though its effect was not switched on.
    BlurProperty blur;
    BlurGroupBox blurBox;
    blurBox.bindProperty(&blur);
    blurBox.contentWidget()->spinBox()->setValue(12);
    QCOMPARE(blur.value(), 12);
    // The edit was made in the spin box, so this checks that the slider follows its partner.
    QCOMPARE(blurBox.contentWidget()->slider()->value(), 12);

    ShadowProperty shadow;
    ShadowGroupBox shadowBox;
    shadowBox.bindProperty(&shadow);
    shadowBox.contentWidget()->angleWheel()->spinBox()->setValue(200);
    shadowBox.contentWidget()->strengthBox()->spinBox()->setValue(2);
    QCOMPARE(shadow.angle(), 200);
    QCOMPARE(shadow.strength(), 2);

    CornerProperty corner;
    CornerGroupBox cornerBox;
    cornerBox.bindProperty(&corner);
    QVERIFY(typeNumber(cornerBox.contentWidget()->editor()->lineEdit(), QStringLiteral("7")));
    // One number typed in the single field is stored as a list of one radius, not as four equal
    // ones.
    QCOMPARE(corner.radii(), QList<int>{7});
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp, and the
// generated code needs the full class definition before it.
EDITOR_TEST_MAIN(TestEffectBoxes)
#include "tst_effectboxes.moc"
