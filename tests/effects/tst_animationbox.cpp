/*
 * These Qt tests cover choosing an entrance animation in the inspector, from the catalogue of
 * animations up to the effect tab of a selected component. The earlier tests bind a bare
 * AnimationProperty to an AnimationBox and check what the combos show, what a choice writes and
 * how often modified is emitted. The tests that use a scene select a component, find the effect
 * tab in the inspector and measure edits as steps on the scene's undo stack. The expected group
 * and key names are tied to the shipped style sheet, so a change to that sheet has to be matched
 * here.
 */
#include "../inspector/InspectorTestSheets.h"
#include "Button.h"
#include "CheckBox.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/AnimationBox.h"
#include "Inspector/Effects/AnimationCatalogue.h"
#include "Inspector/Effects/AnimationWidget.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Label.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "TestFormV2Input.h"
#include "WebView/GraphicsWebView.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Chooses the entry as the user does: the combo shows it, then reports it activated.
void choose(QComboBox *combo, const QString &data)
{
    const int index = combo->findData(data);
    // findData gives -1 for an unknown entry. A failed QVERIFY2 returns from this helper alone, so
    // the calling test goes on to its own comparisons.
    QVERIFY2(index >= 0, qPrintable(data));
    combo->setCurrentIndex(index);
    // QComboBox emits activated for user interaction but not for setCurrentIndex, so without this
    // line a slot connected to activated would not hear of the choice.
    emit combo->activated(index);
}

// The data folder points at an empty folder while it lives: the animation
// style sheet cannot be read.
struct UnreadableStyleSheet
{
    // The former value is read in the initializer list, before the body overwrites the variable.
    UnreadableStyleSheet() : former(qgetenv("TRVO_DATA_DIR"))
    {
        qputenv("TRVO_DATA_DIR", emptyData.path().toUtf8());
    }
    // The destructor body runs before the members are destroyed, so the variable is put back while
    // the temporary folder still exists.
    ~UnreadableStyleSheet() { qputenv("TRVO_DATA_DIR", former); }
    QTemporaryDir emptyData;
    QByteArray former;
};

// The open test project with an inspector listening to its scene, and one
// component of the home page that lists the effect tab.
struct EffectTabFixture
{
    // The order matters: the component gets its tab list and its place, joins the page data, is
    // shown with the page, and is then selected by its id, which is what makes the inspector build
    // its sheets.
    EffectTabFixture()
    {
        component = new InspectedComponent;
        component->mTabs = {SheetEffectWidget::descriptor()};
        component->place(QStringLiteral("1024"), QSize(120, 60), QPointF(200, 150));
        fixture.page->pageData()->items().append(component);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    SheetEffectWidget *sheet() const
    {
        // value(0) yields a null pointer when the inspector has no sheet, and the cast yields null
        // for a sheet of another type. The tests therefore check the result before using it.
        return qobject_cast<SheetEffectWidget *>(inspector.sheets().value(0));
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The classes of the component's element in its web view.
    QString shownClasses() const
    {
        // The item is looked up on every call, so the result reflects the page as it is now. The
        // script answers 'missing' while no element has the class built from the item's htmlId,
        // which lets a test poll until the page is ready.
        PageItem *shown = fixture.itemOf(component);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1');"
                                       "return e?e.className:'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }

    // Members are destroyed in reverse order, so the inspector goes before the scene fixture it
    // listens to.
    SceneFixture fixture;
    InspectorEditor inspector;
    InspectedComponent *component = nullptr;
};

} // namespace

// Qt Test runs the private slots in declared order after initTestCase. A slot whose name ends in
// _data supplies the rows for the slot named without that ending.
class TestAnimationBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration happens once, before the first test, because later tests put
        // InspectedComponent and TestFormV2Input objects into project pages.
        registerTestComponents();
        Serializable::initClassIdOf<InspectedComponent>(QStringLiteral("InspectedComponent"));
        registerTestFormV2Input();
    }

    void catalogueOffersTheEntrancesOfTheShippedSheet();
    void loadingShowsWithoutWriting_data();
    void loadingShowsWithoutWriting();
    void anotherGroupWritesItsFirstKey();
    void togglingWritesEnabledAndTheShownKey_data();
    void togglingWritesEnabledAndTheShownKey();
    void effectTabDescriptorBuildsTheSheet();
    void effectTabChoiceIsOneUndoableStep();
    void reloadedTabStillGivesOneStepPerChoice();
    void previewPlaysWithoutUndoStep();
    void anInputOfAFormEditsTheFormsAnimation();
};

void TestAnimationBox::catalogueOffersTheEntrancesOfTheShippedSheet()
{
    AnimationCatalogue catalogue;
    catalogue.load();
    // QCOMPARE on string lists checks the order as well as the content, so moving a group is a
    // failure too.
    QCOMPARE(catalogue.groups(), QStringList({"Attention Seekers", "Bouncing Entrances", "Fading Entrances",
                                              "Flippers", "Lightspeed", "Rotating Entrances",
                                              "Sliding Entrances", "Zoom Entrances", "Specials"}));
    // The first key matters beyond this test, because choosing a group writes that key. In the
    // lists spelled out below the names run in descending order, for example flipInY, flipInX,
    // flip, which puts the plain name last.
    const QStringList fading = catalogue.keys(QStringLiteral("Fading Entrances"));
    QCOMPARE(fading.size(), 9);
    QCOMPARE(fading.first(), QStringLiteral("fadeInUpBig"));
    QCOMPARE(fading.last(), QStringLiteral("fadeIn"));
    QCOMPARE(catalogue.keys(QStringLiteral("Specials")), QStringList({"rollIn", "jackInTheBox", "hinge"}));
    QCOMPARE(catalogue.keys(QStringLiteral("Flippers")), QStringList({"flipInY", "flipInX", "flip"}));
    QCOMPARE(catalogue.keys(QStringLiteral("Lightspeed")), QStringList({"lightSpeedIn"}));
}

void TestAnimationBox::loadingShowsWithoutWriting_data()
{
    // The first three columns set up the property and the data folder; group and shownKey are what
    // the two combos must report after binding.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("withValues");
    QTest::addColumn<bool>("unreadableSheet");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("shownKey");

    QTest::newRow("the default fade-in shows its group") << "fadeIn" << false << false << "Fading Entrances"
                                                         << "fadeIn";
    QTest::newRow("an exit animation shows no group and stays") << "fadeOut" << false << false << ""
                                                                << "";
    QTest::newRow("an unknown name shows no group and stays") << "spinAround" << false << false << ""
                                                              << "";
    QTest::newRow("an unreadable style sheet shows nothing and keeps the key")
        << "bounceIn" << false << true << ""
        << "";
    QTest::newRow("parameter values are kept") << "zoomIn" << true << false << "Zoom Entrances"
                                               << "zoomIn";
}

// Binding has to be a pure read: whatever the combos can or cannot show, the stored property must
// come out unchanged and no signal may be emitted.
void TestAnimationBox::loadingShowsWithoutWriting()
{
    QFETCH(QString, key);
    QFETCH(bool, withValues);
    QFETCH(bool, unreadableSheet);
    QFETCH(QString, group);
    QFETCH(QString, shownKey);
    std::unique_ptr<UnreadableStyleSheet> unreadable;
    // The folder is switched before the box is built, so the catalogue finds no style sheet
    // whether it is loaded on construction or on binding. Being declared before the box, the guard
    // also outlives it.
    if (unreadableSheet)
        unreadable = std::make_unique<UnreadableStyleSheet>();
    AnimationBox box;
    AnimationWidget *content = box.contentWidget();
    AnimationProperty property;
    property.setEnabled(true);
    property.setEffect(key);
    if (withValues)
        property.setValues({AnimValueProperty(QStringLiteral("delay"), QStringLiteral("2s"))});
    // The serialized text is taken as the reference, so one comparison after binding covers the
    // effect, the enabled state and the parameter values.
    const QString stored = property.toString();
    // The spies are attached before bindProperty, because signals emitted during the binding are
    // the ones looked for.
    QSignalSpy boxModified(&box, &GroupBoxExpandableInspector::modified);
    QSignalSpy contentModified(content, &AnimationWidget::modified);
    QSignalSpy valueChanged(content, &AnimationWidget::valueChanged);

    box.bindProperty(&property);

    QCOMPARE(property.toString(), stored);
    QCOMPARE(boxModified.count(), 0);
    QCOMPARE(contentModified.count(), 0);
    QCOMPARE(valueChanged.count(), 0);
    QVERIFY(box.isChecked());
    // With no current entry, currentData is an invalid QVariant that toString turns into an empty
    // string, so this comparison works for keys that are offered and keys that are not.
    QCOMPARE(content->groupCombo()->currentData().toString(), group);
    QCOMPARE(content->keyCombo()->currentData().toString(), shownKey);
    // A key that is not offered must leave the key combo without entries, rather than showing some
    // other key the user might take for the stored one.
    if (shownKey.isEmpty())
        QCOMPARE(content->keyCombo()->count(), 0);
    if (unreadableSheet)
        QCOMPARE(content->groupCombo()->count(), 0);
}

void TestAnimationBox::anotherGroupWritesItsFirstKey()
{
    AnimationBox box;
    AnimationProperty property;
    // The box edits this object in place, so the property has to stay alive while the box is used.
    box.bindProperty(&property);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

    // One choice changes two things: the key combo is refilled for the new group and its first
    // key, zoomInUp, is written. That must still count as a single modification.
    choose(box.contentWidget()->groupCombo(), QStringLiteral("Zoom Entrances"));

    QCOMPARE(property.effect(), QStringLiteral("zoomInUp"));
    QCOMPARE(box.contentWidget()->keyCombo()->currentData().toString(), QStringLiteral("zoomInUp"));
    QCOMPARE(modified.count(), 1);

    choose(box.contentWidget()->keyCombo(), QStringLiteral("zoomInLeft"));
    QCOMPARE(property.effect(), QStringLiteral("zoomInLeft"));
    // The spy keeps counting, so 2 stands for the group choice plus this key choice.
    QCOMPARE(modified.count(), 2);
}

void TestAnimationBox::togglingWritesEnabledAndTheShownKey_data()
{
    // key is stored before the click and written is the effect expected after it. For fadeOut the
    // combos have nothing to show, and the toggle must not replace the stored name with an empty
    // one.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::newRow("an offered key is written as shown") << "bounceIn"
                                                        << "bounceIn";
    QTest::newRow("a key not offered stays stored") << "fadeOut"
                                                    << "fadeOut";
}

void TestAnimationBox::togglingWritesEnabledAndTheShownKey()
{
    QFETCH(QString, key);
    QFETCH(QString, written);
    AnimationBox box;
    AnimationProperty property;
    property.setEffect(key);
    // The values are set so that their removal can be seen. Binding keeps them, as the loading
    // test checks, but a toggle by the user writes the animation anew and clears them.
    property.setValues({AnimValueProperty(QStringLiteral("delay"), QStringLiteral("2s"))});
    box.bindProperty(&property);
    QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

    box.checkBox()->click();

    QVERIFY(property.isEnabled());
    QCOMPARE(property.effect(), written);
    QVERIFY(property.values().isEmpty());
    QCOMPARE(modified.count(), 1);
    // The property started disabled, so the second click turns it off again and adds one more
    // modification.
    box.checkBox()->click();
    QVERIFY(!property.isEnabled());
    QCOMPARE(modified.count(), 2);
}

void TestAnimationBox::effectTabDescriptorBuildsTheSheet()
{
    const SheetDescriptor tab = SheetEffectWidget::descriptor();
    QCOMPARE(tab.icon, QStringLiteral(":/components/sheets/effects.png"));
    // QPixmap is null when the resource path cannot be loaded, so this fails if the icon is not
    // built into the test binary.
    QVERIFY(!QPixmap(tab.icon).isNull());
    QVERIFY(!tab.label.isEmpty());
    QVERIFY(tab.factory);
    // The factory hands over a new sheet without a parent here, so the unique_ptr deletes it.
    std::unique_ptr<SheetWidget> sheet(tab.factory());
    QVERIFY(qobject_cast<SheetEffectWidget *>(sheet.get()));
    QVERIFY(!QPixmap(QStringLiteral(":/BasicControls/action_remove2.png")).isNull());

    // The classic text lists it between its own tab and the geometry tab.
    DataItemText text;
    // The icon paths identify the tabs, and comparing them as a list fixes the tab order.
    QStringList icons;
    for (const SheetDescriptor &listed : text.descriptor().sheets)
        icons.append(listed.icon);
    QCOMPARE(icons, QStringList({":/components/text.png", ":/components/sheets/effects.png",
                                 ":/components/sheets/geometry.png"}));

    // The smart text lists it after its own tab, before its background and geometry tabs.
    DataItemSmartText smartText;
    icons.clear();
    for (const SheetDescriptor &listed : smartText.descriptor().sheets)
        icons.append(listed.icon);
    QCOMPARE(icons, QStringList({":/components/text.png", ":/components/sheets/effects.png",
                                 ":/components/zone_color.png", ":/components/sheets/geometry.png"}));
}

void TestAnimationBox::effectTabChoiceIsOneUndoableStep()
{
    EffectTabFixture f;
    SheetEffectWidget *sheet = f.sheet();
    QVERIFY(sheet);
    QVERIFY(f.sheet()->infoLabel()->isHidden());
    // Setting up the scene may already have left steps on the stack, so the test compares with
    // this count instead of with zero.
    const int before = f.stack()->count();
    QCOMPARE(f.component->animation().effect(), QStringLiteral("fadeIn"));

    choose(sheet->animationBox()->contentWidget()->keyCombo(), QStringLiteral("fadeInLeft"));

    QCOMPARE(f.component->animation().effect(), QStringLiteral("fadeInLeft"));
    QCOMPARE(f.stack()->count(), before + 1);
    // A single undo must bring back the effect from before the choice, which shows that the whole
    // edit sits in that one step.
    f.stack()->undo();
    QCOMPARE(f.component->animation().effect(), QStringLiteral("fadeIn"));
}

void TestAnimationBox::reloadedTabStillGivesOneStepPerChoice()
{
    EffectTabFixture f;
    SheetEffectWidget *sheet = f.sheet();
    QVERIFY(sheet);
    // Selecting the component has already loaded the sheet once. If a second load connected the
    // box's signals again, the choice below would push two steps.
    sheet->loadFromSelection(SelectionChangeObject());
    const int before = f.stack()->count();

    // A group choice moves both combos, yet it must give one step. The effect becomes rollIn, the
    // first key of Specials, and one undo leads back to fadeIn.
    choose(sheet->animationBox()->contentWidget()->groupCombo(), QStringLiteral("Specials"));
    QCOMPARE(f.stack()->count(), before + 1);
    QCOMPARE(f.component->animation().effect(), QStringLiteral("rollIn"));
    f.stack()->undo();
    QCOMPARE(f.component->animation().effect(), QStringLiteral("fadeIn"));
}

void TestAnimationBox::previewPlaysWithoutUndoStep()
{
    EffectTabFixture f;
    SheetEffectWidget *sheet = f.sheet();
    QVERIFY(sheet);
    // The web view loads its page asynchronously, so the test waits for the component's element
    // before looking at its classes.
    QTRY_VERIFY_WITH_TIMEOUT(f.shownClasses() != QLatin1String("missing"), TEST_WAIT_MS);
    QVERIFY(!f.shownClasses().contains(QLatin1String("trvoWow")));
    AnimationBox *box = sheet->animationBox();
    // The toggle and the group choice are real edits and are made before the baseline is taken, so
    // that the comparisons at the end measure the preview clicks alone.
    box->checkBox()->click();
    choose(box->contentWidget()->groupCombo(), QStringLiteral("Flippers"));
    const int steps = f.stack()->count();
    const QString data = f.component->toString();
    // isVisibleTo asks whether the button would show if the sheet did, so the check does not
    // depend on the inspector window being open.
    QVERIFY(box->contentWidget()->previewButton()->isVisibleTo(sheet));

    // The second pass clicks while the page may still carry the classes of the first preview, and
    // they must be there afterwards as well.
    for (int i = 0; i < 2; ++i) {
        box->contentWidget()->previewButton()->click();
        // The text is matched literally, including the two spaces. flipInY is the first key of
        // Flippers, written by the group choice above.
        QTRY_VERIFY2_WITH_TIMEOUT(f.shownClasses().contains(QLatin1String("trvoWow  flipInY")),
                                  qPrintable(f.shownClasses()), TEST_WAIT_MS);
    }
    QCOMPARE(f.stack()->count(), steps);
    // The preview may change the page in the web view but not the component's serialized data.
    QCOMPARE(f.component->toString(), data);
}

void TestAnimationBox::anInputOfAFormEditsTheFormsAnimation()
{
    SceneFixture fixture;
    auto *form = new DataItemForm;
    // The form uses its own id as the send button id, and the input below refers to the same
    // value. That shared id links the two.
    form->setUuidSendButton(form->getUID());
    form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))
        ->geometry()
        .setSize(QSize(165, 28));
    fixture.page->pageData()->items().append(form);
    auto *input = new TestFormV2Input;
    input->setAssociatedFormUid(form->uuidSendButton());
    input->place(QStringLiteral("1024"), QPointF(200, 150));
    fixture.page->pageData()->items().append(input);
    fixture.show(fixture.page);
    InspectorEditor inspector;
    // The input is selected, not the form, so the sheet has to find the form through the link.
    fixture.scene->selectItemsWithIds({input->getUID()}, false);
    auto *sheet = qobject_cast<SheetEffectWidget *>(inspector.sheets().value(0));
    QVERIFY(sheet);
    QVERIFY(!sheet->infoLabel()->isHidden());
    QCOMPARE(sheet->infoLabel()->text(), QStringLiteral("Common for formulary"));

    const QString before = form->animation().effect();
    const int steps = fixture.scene->undoStack()->count();
    choose(sheet->animationBox()->contentWidget()->keyCombo(), QStringLiteral("fadeInLeft"));

    QCOMPARE(form->animation().effect(), QStringLiteral("fadeInLeft"));
    // The input has an animation of its own, which must keep its fadeIn while the form's changes.
    QCOMPARE(input->animation().effect(), QStringLiteral("fadeIn"));
    // A change of the form: undone as such.
    QCOMPARE(fixture.scene->undoStack()->count(), steps + 1);
    fixture.scene->undoStack()->undo();
    // The form is looked up again by id after the undo, so the check reads the item the page holds
    // now instead of relying on the earlier pointer.
    const auto *shown = dynamic_cast<DataItemForm *>(fixture.page->findItem(form->getUID(), false));
    QVERIFY(shown);
    QCOMPARE(shown->animation().effect(), before);
    fixture.scene->undoStack()->redo();
    QCOMPARE(shown->animation().effect(), QStringLiteral("fadeInLeft"));
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output is included at the end, after
// the class is defined.
EDITOR_TEST_MAIN(TestAnimationBox)
#include "tst_animationbox.moc"
