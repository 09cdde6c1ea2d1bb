/*
 * Makes edits on the scene and in the inspector as a user would, then walks the undo stack back
 * and forth and compares the saved page file at each state. Each data row fills a list of steps
 * and one check that knows what the component must hold after a given number of steps. The common
 * part after the switch saves the page, runs the steps, and undoes and redoes them one by one with
 * a change of screen before each. EditedPage holds the project, the inspector and the uid through
 * which the component is found again each time.
 */
#include "CheckBox.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Image/SheetImageMainWidget.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/SlideShow/SheetSlideShowMainWidget.h"
#include "Controls/FourValues/FourValuePopup.h"
#include "Controls/FourValues/LineEditBorder.h"
#include "Controls/FourValues/LineEditCorner.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/BorderGroupBox.h"
#include "Inspector/Effects/BorderWidget.h"
#include "Inspector/Effects/CornerGroupBox.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"

#include <QRegularExpression>
#include <QUndoStack>

#include <functional>

namespace {

// One value per data row. The two slide show edits share one branch of the test, and so do the two
// edits of a single side or corner.
enum class Edit { MoveThenBorder, SlideAutoPlay, SlideNavbar, BorderWidthOfOneSide, CornerRadiusOfOneCorner };

// What a step leaves in the edited component, checked after every undo and
// redo that returns to it.
using StateCheck = std::function<void(int state)>;

// The open test project's home page with one component selected in the
// inspector; the page saved as the user saves it.
struct EditedPage
{
    // A picture at 1024 x 220 x 220 around (300, 300).
    DataItemImage *placeImage()
    {
        auto *image = new DataItemImage;
        // The picture is added to the project's resources first and the component refers to it by
        // uid. This happens before place(), which already shows the page.
        image->image().setUuidRes(fixture.project->resourcesHandler()
                                      ->add(RefResourceFileEntry::TYPE_IMAGE,
                                            QFINDTESTDATA("../data/pictures/frame-1000x500.jpg"), {})
                                      .uid());
        place(image);
        return image;
    }
    DataItemSlideShow *placeSlideShow()
    {
        auto *slideshow = new DataItemSlideShow;
        slideshow->setSlideShowVersion(2);
        slideshow->resetCaptionDesign();
        place(slideshow);
        return slideshow;
    }
    void place(DataItemBase *component)
    {
        // The geometry is set on the record of the 1024 screen alone. Checks of the stored
        // position therefore read that record, whichever screen is current.
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(220, 220));
        record->geometry().setPos(QPointF(300, 300));
        // Order matters: the component has to be in the page data before show(), so that the scene
        // has an item for it, and the item has to exist before it can be selected. The selection
        // is what brings up the component's sheet in the inspector.
        fixture.page->pageData()->items().append(component);
        uid = component->getUID();
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({uid}, false);
    }
    // Looks the component up by uid at each call, so that no check holds on to a pointer across an
    // undo or redo. The result is null when the component is gone or of another type.
    template<class T> T *component() const { return dynamic_cast<T *>(fixture.page->findItem(uid, false)); }
    // Null unless the inspector currently shows a sheet of the type asked for.
    template<class T> T *sheet() const { return qobject_cast<T *>(inspector.currentSheet()); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The page file once saved (Ctrl+S), without what every save of a
    // changed page stamps anew: its time and the version keys.
    QString savedFile() const
    {
        // Marks the scene as changed whatever the last undo or redo left in the flag, so that each
        // state is saved on the same terms.
        fixture.scene->setFlagModified(true);
        ManagerCurrentPage::instance()->saveCurrentPage();
        // Cuts the content of both stamps but keeps the tag: "<modification>123</modification>"
        // becomes "<modification/>". Two saves of the same state then compare equal.
        static const QRegularExpression stamps(
            QStringLiteral("<(uuid_update|modification)>[^<]*</(uuid_update|modification)>"));
        return QString::fromUtf8(fileContent(fixture.page->pageData()->getFilepath()))
            .replace(stamps, QStringLiteral("<\\1/>"));
    }
    // Shows the other work screen.
    void switchScreen() const
    {
        // From 1024 it goes to 320 and from any other screen to 1024, so two calls in a row return
        // to 1024 once it has been shown.
        const bool large =
            ScreenRespManager::instance()->current() == ScreenResponsive(QStringLiteral("1024"));
        ScreenRespManager::instance()->changeScreen(
            ScreenResponsive(large ? QStringLiteral("320") : QStringLiteral("1024")));
    }
    // Reads where the item is shown now, in page coordinates, as opposed to the position stored in
    // the component's record.
    QPointF centreOnScene() const
    {
        return fixture.scene->mapToPage(fixture.itemOf(fixture.page->findItem(uid, false))->pos());
    }

    // Declared before the inspector, so the inspector is destroyed first, while the scene and
    // project still exist.
    SceneFixture fixture;
    InspectorEditor inspector;
    QString uid;
};

// Types the number over the field's text, as a user does.
void typeNumber(NumberLineEdit *field, const QString &number)
{
    // With the text selected, the first key replaces it. Real key events also make the field send
    // its edit signals, which setting the text from code would not do in full.
    field->lineEdit()->setFocus();
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), number);
}

} // namespace

// The "edit" column stores this enum in a QVariant. The type sits in the unnamed namespace, but
// the macro has to stand at global scope.
Q_DECLARE_METATYPE(Edit)

// Edits of the scene and of the inspector, each one undo step, undone and
// redone with a screen switch before every step: after each undo the page
// file is the one its state had, after each redo the one it had going
// forward, and the component holds what the step left.
class TestInspectorUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void undoAndRedoAcrossScreens_data();
    void undoAndRedoAcrossScreens();
};

// The names of the last two rows tell the starting state: four equal values stored as a single
// number, of which one is then changed.
void TestInspectorUndo::undoAndRedoAcrossScreens_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("a picture dragged, then given a border") << Edit::MoveThenBorder;
    QTest::newRow("slide auto play ticked") << Edit::SlideAutoPlay;
    QTest::newRow("show navbar ticked") << Edit::SlideNavbar;
    QTest::newRow("one side of a border of four equal sides") << Edit::BorderWidthOfOneSide;
    QTest::newRow("one corner of four equal radii") << Edit::CornerRadiusOfOneCorner;
}

void TestInspectorUndo::undoAndRedoAcrossScreens()
{
    QFETCH(Edit, edit);
    EditedPage f;
    // The steps and the check run after the switch has ended. They capture the locals of a case by
    // value, and by reference just f and moved, which live as long as the function.
    QList<std::function<void()>> steps;
    StateCheck check;
    // Where the drag left the picture.
    QPointF moved;
    switch (edit) {
    case Edit::MoveThenBorder: {
        f.placeImage();
        const QPointF start = f.centreOnScene();
        // Ends where no edge or centre is near a magnetic line.
        const QPointF end = start + QPointF(70, 30);
        steps << [&f, start, end, &moved] {
            // Starts with a small move of 3 pixels and then goes on in larger ones, as a hand
            // would drag.
            f.fixture.drag(start, {start + QPointF(3, 0), start + QPointF(40, 20), end});
            // Takes the position the picture really reached, so the later checks need not assume
            // that it landed exactly on the end point.
            moved = f.centreOnScene();
            QVERIFY(moved != start);
        };
        steps << [&f] {
            f.sheet<SheetImageMainWidget>()->borderBox()->checkBox()->click();
        };
        // State 0 is the start position without a border, state 1 the new position without one,
        // state 2 the new position with one.
        check = [&f, start, &moved](int state) {
            auto *image = f.component<DataItemImage>();
            QVERIFY(image);
            const QPointF stored =
                image->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))->geometry().pos();
            QCOMPARE(stored, state == 0 ? start : moved);
            QCOMPARE(image->border().isEnabled(), state == 2);
            // The position belongs to the 1024 screen. On the other screen the item may stand
            // elsewhere, so just the stored value is compared there.
            if (ScreenRespManager::instance()->current() == ScreenResponsive(QStringLiteral("1024")))
                QCOMPARE(f.centreOnScene(), stored);
        };
        break;
    }
    case Edit::SlideAutoPlay:
    case Edit::SlideNavbar: {
        DataItemSlideShow *placed = f.placeSlideShow();
        const bool autoplay = edit == Edit::SlideAutoPlay;
        // Read from the component, so the test holds whichever default the option has. One click
        // must then give the opposite value.
        const bool initial = autoplay ? *placed->autoplayPointer() : *placed->navbarPointer();
        steps << [&f, autoplay] {
            auto *sheet = f.sheet<SheetSlideShowMainWidget>();
            QVERIFY(sheet);
            (autoplay ? sheet->autoplayBox() : sheet->navbarBox())->click();
        };
        check = [&f, autoplay, initial](int state) {
            auto *slideshow = f.component<DataItemSlideShow>();
            QVERIFY(slideshow);
            QCOMPARE(*(autoplay ? slideshow->autoplayPointer() : slideshow->navbarPointer()),
                     state == 1 ? !initial : initial);
        };
        break;
    }
    case Edit::BorderWidthOfOneSide:
    case Edit::CornerRadiusOfOneCorner: {
        DataItemImage *image = f.placeImage();
        const bool border = edit == Edit::BorderWidthOfOneSide;
        image->border().setEnabled(true);
        // A list with a single number stands for four equal sides. Changing one side has to turn
        // it into four numbers, for instance {60} into {5, 60, 60, 60}.
        image->border().widths() = {60};
        image->corner().setEnabled(true);
        image->corner().radii() = {40};
        // The values above were written straight into the component, behind the inspector's back.
        // Clearing the selection and selecting again makes the sheet read them.
        f.fixture.scene->selectItemsWithIds({}, false);
        f.fixture.scene->selectItemsWithIds({f.uid}, false);
        steps << [&f, border] {
            auto *sheet = f.sheet<SheetImageMainWidget>();
            // The cast gives both branches of the conditional the common base type, since the
            // border and the corner editor are different classes.
            LineEditFourValue *editor =
                border ? static_cast<LineEditFourValue *>(sheet->borderBox()->contentWidget()->editor())
                       : sheet->cornerBox()->contentWidget()->editor();
            QCOMPARE(editor->lineEdit()->lineEdit()->text(),
                     border ? QStringLiteral("60") : QStringLiteral("40"));
            editor->editProperties();
            // The popup has to spread the single stored number over its four fields before one of
            // them is edited.
            for (int side = 0; side < 4; ++side)
                QCOMPARE(editor->popup()->field(side)->lineEdit()->text(),
                         border ? QStringLiteral("60") : QStringLiteral("40"));
            // Field 0 is the first entry of the widths and field 3 the last entry of the radii, so
            // together the two rows cover both ends of the list.
            typeNumber(editor->popup()->field(border ? 0 : 3), QStringLiteral("5"));
            // Waits for the edit to reach the undo stack while the popup is still open. A single
            // digit is typed, and it must give exactly one command.
            QTRY_COMPARE_WITH_TIMEOUT(f.stack()->count(), 1, TEST_WAIT_MS);
            editor->popup()->close();
        };
        check = [&f, border](int state) {
            auto *image = f.component<DataItemImage>();
            QVERIFY(image);
            if (border)
                QCOMPARE(image->border().widths(), state == 0 ? QList<int>{60} : QList<int>({5, 60, 60, 60}));
            else
                QCOMPARE(image->corner().radii(), state == 0 ? QList<int>{40} : QList<int>({40, 40, 40, 5}));
        };
        break;
    }
    }

    // Saved before the first step, this is the file that undoing everything has to bring back.
    const QString before = f.savedFile();
    for (const auto &step : steps) {
        step();
        // A failed check inside a step leaves only its lambda, so the failure has to be asked for
        // here to stop the test as well.
        if (QTest::currentTestFailed())
            return;
    }
    const int count = steps.size();
    // Holds each edit to one undo step. The loops below rely on it, as they take the number of
    // steps for the number of commands.
    QCOMPARE(f.stack()->count(), count);
    check(count);
    const QString after = f.savedFile();

    // files[k]: the page file of the state after k steps.
    QList<QString> files;
    // Goes back one state at a time and puts each file in front. With two steps the list becomes
    // {state 1}, then {state 0, state 1}, and the file saved after the steps is added at the end
    // as state 2.
    for (int state = count - 1; state >= 0; --state) {
        // Switching first means that the command is undone on another screen than the one shown
        // just before. With two steps begun on 1024, the undos run on 320 and 1024, and so do the
        // redos.
        f.switchScreen();
        f.stack()->undo();
        check(state);
        files.prepend(f.savedFile());
    }
    QCOMPARE(files.first(), before);
    files << after;
    for (int state = 1; state <= count; ++state) {
        f.switchScreen();
        f.stack()->redo();
        check(state);
        // The file after a redo is compared with the one of the same state on the way back, or
        // with the one saved after the last step.
        QCOMPARE(f.savedFile(), files.at(state));
    }
}

EDITOR_TEST_MAIN(TestInspectorUndo)
#include "tst_inspectorundo.moc"
