/*
 * Drives the colour picker, the gradient control and the fill chooser as a user would, and checks
 * what lands in the values bound to them and how often they signal a change. A test typically
 * binds a local value, starts a signal spy once the setup is done, acts through a dialog, mouse
 * events or the type combo, and reads the local value back. The answer to a modal chooser has to
 * be registered before the chooser opens. Where a page change or repaint is queued, the test waits
 * for it, and checks for silence only after that wait.
 */
#include "ComponentItems/Image/WebImageSource.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Color/GradientCtrl.h"
#include "Controls/ColorPickerPalette.h"
#include "Controls/Filling/FillingWidget.h"
#include "Controls/Filling/GradientPage.h"
#include "Controls/Filling/ImagePage.h"
#include "Controls/Filling/UniColorPage.h"
#include "Controls/GradientEditor/GradiantEditorWidget.h"
#include "Controls/GradientEditor/GradientEditorItem.h"
#include "Controls/GradientEditor/GradientEditorScene.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/ImageDisplayModeWidget.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "NextModalDialog.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "QueuedCalls.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// Chooses the colour in the next colour chooser the test opens.
void chooseNextColor(const QColor &color)
{
    // Registers the answer and returns at once. It has to run before the step that opens the
    // chooser: a modal dialog holds that step up until somebody answers.
    onNextModalDialog<QColorDialog>([color](QColorDialog *dialog) {
        dialog->setCurrentColor(color);
        // Accepting turns the current colour into the selected one; a rejected dialog would select
        // nothing.
        dialog->accept();
    });
}

// Delivery is synchronous, so the effects of a mouse handler can be checked as soon as this
// returns. The position is in viewport coordinates, because a graphics view takes its mouse input
// through its viewport.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &position, Qt::MouseButtons buttons)
{
    // Qt reports the button that caused the event apart from the buttons held during it. A move is
    // caused by none, so a drag shows up only in the held buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, viewport->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Drags the handle by the offset with the left button held.
void dragHandle(GradiantEditorWidget *view, GradientEditorItem *handle, const QPoint &offset)
{
    // Mapping to the viewport rounds to whole pixels, so a dragged handle lands on whole
    // positions: a centre at 28.5 is grabbed at 29.
    const QPoint start = view->mapFromScene(handle->center());
    sendMouse(view->viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    // One move covers the whole offset, so a long drag jumps past the border in a single step
    // instead of creeping up to it.
    sendMouse(view->viewport(), QEvent::MouseMove, start + offset, Qt::LeftButton);
    // The held buttons on release leave out the one just let go.
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, start + offset, Qt::NoButton);
}

// The pointer reaches into brush data shared with the preview item, so fetch it again after
// anything that may give the item a new brush. The cast holds only for a linear gradient; a brush
// without a gradient gives null.
const QLinearGradient *previewGradient(GradiantEditorWidget *view)
{
    return static_cast<const QLinearGradient *>(view->editorScene()->previewItem()->brush().gradient());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Counting starts here, so paints delivered before construction are left out.
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints as usual.
        return false;
    }
};

} // namespace

// The colour picker, the gradient control and its editor, the fill chooser,
// and the palette every picker takes from the open project.
class TestColorControls : public QObject
{
    Q_OBJECT

private slots:
    // The chooser keeps its swatches in the user settings: those of the
    // test run's own folder.
    void initTestCase()
    {
        // A changed path does not reach QSettings objects that already exist, so it is set before
        // the first test creates a chooser.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           testUserFolder().filePath(QStringLiteral("qt")));
    }
    void chosenColourLandsInTheBoundColour();
    void unboundPickerWritesItsOwnColour();
    void bindingCopiesNothingAndEmitsNothing();
    void paletteFollowsTheOpenProject();

    void defaultGradientPreview();
    void dragStopsAtTheBorder_data();
    void dragStopsAtTheBorder();
    void moveWithoutButtonWritesNothing();
    void dragWritesOnlyTheDraggedPoint();
    void pickerChangeRepaintsWithoutMovingHandles();

    void bindingAFillTypeWithoutPageChangesNothing();
    void bindingNeverEmits();
    void choosingTheShownTypeAgainStoresIt();
    void typeChosenBeforeBindingIsNotStored();
    void picturePageOffersEveryDisplayMode();
};

// The slot reads the bound colour at the moment of the signal. A list holding exactly the new
// colour therefore proves two things: the value is written before modified goes out, and the
// signal comes once.
void TestColorControls::chosenColourLandsInTheBoundColour()
{
    ColorPicker picker(nullptr, ColorPickerOptions(0));
    WColorRGBA bound(Qt::white);
    picker.bindWColor(&bound);
    QList<QColor> seenOnModified;
    connect(&picker, &ColorPickerButton::modified, this, [&] { seenOnModified << bound.color(); });
    chooseNextColor(QColor(1, 2, 3));
    QTest::mouseClick(&picker, Qt::LeftButton);
    QCOMPARE(bound.color(), QColor(1, 2, 3));
    QCOMPARE(seenOnModified, QList<QColor>{QColor(1, 2, 3)});
    QCOMPARE(picker.wcolor().color(), QColor(1, 2, 3));
}

// With nothing bound the picker starts on an invalid colour of its own, and a choice is kept there
// instead of being lost.
void TestColorControls::unboundPickerWritesItsOwnColour()
{
    ColorPicker picker;
    QVERIFY(!picker.wcolor().isValid());
    chooseNextColor(QColor(4, 5, 6));
    picker.openChooser();
    QCOMPARE(picker.wcolor().color(), QColor(4, 5, 6));
}

void TestColorControls::bindingCopiesNothingAndEmitsNothing()
{
    ColorPicker picker;
    QSignalSpy modified(&picker, &ColorPickerButton::modified);
    QSignalSpy selected(&picker, &ColorPickerButton::colorSelected);
    WColorRGBA first(Qt::red);
    WColorRGBA second(Qt::green);
    picker.bindWColor(&first);
    QCOMPARE(picker.color(), QColor(Qt::red));
    // Rebinding moves the target and leaves both values alone: were the shown red carried over,
    // second would turn red here.
    picker.bindWColor(&second);
    QCOMPARE(first.color(), QColor(Qt::red));
    QCOMPARE(picker.color(), QColor(Qt::green));
    // The muted setter still writes to the bound colour, here second, but sends neither signal.
    // The colour bound earlier stays red, as it is no longer the target.
    picker.setWColorMuted(WColorRGBA(Qt::blue));
    QCOMPARE(second.color(), QColor(Qt::blue));
    QCOMPARE(first.color(), QColor(Qt::red));
    QCOMPARE(modified.count() + selected.count(), 0);
}

void TestColorControls::paletteFollowsTheOpenProject()
{
    // The options are static and shared by the pickers in this process, so they are put back at
    // the end for the tests that follow.
    const ColorPickerButton::GlobalOptions saved = ColorPickerButton::mColorPickerGlobalOptions;
    installColorPickerPalette();
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    // The projects are loaded from copies, which keeps the test data out of reach of the palette
    // change. The folders are declared before the projects and so outlive them.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/palette_a"), dirA.path()));
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/palette_b"), dirB.path()));
    std::unique_ptr<Project> a = loadProject(projectFolder(dirA));
    std::unique_ptr<Project> b = loadProject(projectFolder(dirB));
    QVERIFY(a && b);
    // A reference, with the getter called anew after each switch: the same function has to look up
    // the current project per call, giving two colours for a and one for b. The alpha of 0x80 must
    // survive loading.
    const ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    ProjectProxyGlobal::instance()->setCurrentProject(a.get());
    QCOMPARE(options.paletteGetter().colors(), QList<QColor>({QColor(255, 0, 0), QColor(0, 255, 0, 0x80)}));
    ProjectProxyGlobal::instance()->setCurrentProject(b.get());
    QCOMPARE(options.paletteGetter().colors(), QList<QColor>{QColor(0, 0, 255)});
    // Switching projects and reading their palettes must not count as a change.
    QVERIFY(!a->isModified() && !b->isModified());
    CustomPaletteDatas palette;
    palette.setColors({QColor(Qt::yellow)});
    // The setter goes to the project that is current now, b, and marks it modified; a keeps its
    // two colours.
    options.paletteSetter(palette);
    QVERIFY(b->isModified());
    QVERIFY(!a->isModified());
    QCOMPARE(b->projectData().customPalette().colors(), QList<QColor>{QColor(Qt::yellow)});
    QCOMPARE(a->projectData().customPalette().colors().size(), 2);
    // Both projects are destroyed on return, so the proxy lets go of its plain pointer first.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    ColorPickerButton::mColorPickerGlobalOptions = saved;
}

// Ties the gradient's coordinates to the scene's. The default points 10 and 50 appear at 6.1 and
// 28.5, which fits 0.5 + 0.56 * p. The preview takes its x values from there but has y at 0.5 on
// both ends, so it runs horizontally although the handles lie on a diagonal.
void TestColorControls::defaultGradientPreview()
{
    GradientCtrl control;
    GradiantEditorWidget *view = control.editorView();
    QCOMPARE(view->size(), QSize(60, 60));
    const QLinearGradient *preview = previewGradient(view);
    QVERIFY(preview);
    QCOMPARE(preview->start(), QPointF(6.1, 0.5));
    QCOMPARE(preview->finalStop(), QPointF(28.5, 0.5));
    QCOMPARE(preview->stops().first().second, QColor(QStringLiteral("#5a9ff6")));
    QCOMPARE(preview->stops().last().second, QColor(QStringLiteral("#226fdb")));
    QCOMPARE(view->editorScene()->firstHandle()->center(), QPointF(6.1, 6.1));
    QCOMPARE(view->editorScene()->secondHandle()->center(), QPointF(28.5, 28.5));
}

void TestColorControls::dragStopsAtTheBorder_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("past the bottom-right corner") << QPoint(200, 200) << QPointF(58, 58);
    QTest::newRow("past the top-left corner") << QPoint(-200, -200) << QPointF(1, 1);
    QTest::newRow("past the right side only, y at the nearest whole position")
        << QPoint(200, 0) << QPointF(58, 29);
}

void TestColorControls::dragStopsAtTheBorder()
{
    QFETCH(QPoint, offset);
    QFETCH(QPointF, centre);
    GradientCtrl control;
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control, TEST_WAIT_MS));
    GradiantEditorWidget *view = control.editorView();
    dragHandle(view, view->editorScene()->secondHandle(), offset);
    QCOMPARE(view->editorScene()->secondHandle()->center(), centre);
}

// The move starts from a handle's centre, where a drag would take hold, but no button is down. The
// control's own gradient must keep its default points and no signal may come.
void TestColorControls::moveWithoutButtonWritesNothing()
{
    GradientCtrl control;
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control, TEST_WAIT_MS));
    QSignalSpy modified(&control, &GradientCtrl::modified);
    GradiantEditorWidget *view = control.editorView();
    const QPoint start = view->mapFromScene(view->editorScene()->firstHandle()->center());
    sendMouse(view->viewport(), QEvent::MouseMove, start + QPoint(10, 10), Qt::NoButton);
    QCOMPARE(control.gradient()->firstPoint(), QPointF(10, 10));
    QCOMPARE(control.gradient()->secondPoint(), QPointF(50, 50));
    QCOMPARE(modified.count(), 0);
}

void TestColorControls::dragWritesOnlyTheDraggedPoint()
{
    GradientCtrl control;
    WGradient gradient;
    control.bindGradient(&gradient);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control, TEST_WAIT_MS));
    QSignalSpy modified(&control, &GradientCtrl::modified);
    GradiantEditorWidget *view = control.editorView();
    GradientEditorItem *handle = view->editorScene()->firstHandle();
    const QPoint start = view->mapFromScene(handle->center());
    // Both ends are mapped to pixels before the offset is taken, so the rounding of the start
    // cancels out: 6.1 is grabbed at 6, the offset is 24, and the handle ends exactly on 30.
    const QPoint target = view->mapFromScene(QPointF(30, handle->center().y()));
    dragHandle(view, handle, QPoint(target.x() - start.x(), 0));
    QCOMPARE(handle->center().x(), 30.0);
    // The stored coordinate is on the gradient's scale, not the scene's: a handle at 30 is written
    // as 54. The other point must stay exactly as it was.
    QCOMPARE(gradient.firstPoint().x(), 54.0);
    QCOMPARE(gradient.secondPoint(), QPointF(50, 50));
    // Press, move and release together make one change.
    QCOMPARE(modified.count(), 1);
}

// A new colour has to reach the bound gradient, the preview and the handle, with the positions
// untouched. The centres are recorded before the choice for that comparison, and the preview
// gradient is fetched again after it.
void TestColorControls::pickerChangeRepaintsWithoutMovingHandles()
{
    GradientCtrl control;
    WGradient gradient;
    control.bindGradient(&gradient);
    GradientEditorScene *scene = control.editorView()->editorScene();
    const QPointF first = scene->firstHandle()->center();
    const QPointF second = scene->secondHandle()->center();
    QSignalSpy modified(&control, &GradientCtrl::modified);
    chooseNextColor(QColor(Qt::red));
    control.firstPicker()->openChooser();
    QCOMPARE(gradient.firstColor().color(), QColor(Qt::red));
    QCOMPARE(previewGradient(control.editorView())->stops().first().second, QColor(Qt::red));
    QCOMPARE(scene->firstHandle()->color(), QColor(Qt::red));
    QCOMPARE(scene->firstHandle()->center(), first);
    QCOMPARE(scene->secondHandle()->center(), second);
    QCOMPARE(gradient.firstPoint(), QPointF(10, 10));
    QCOMPARE(modified.count(), 1);
}

void TestColorControls::bindingAFillTypeWithoutPageChangesNothing()
{
    QWidget parent;
    auto *filling = new FillingWidget(&parent);
    WColorRGBA color;
    WGradient gradient;
    filling->addUniColorPage(&color);
    filling->addGradientPage(&gradient);
    // The combo's index follows the order in which pages were added, while the type number sits in
    // the item data. Index 1 is the gradient page, type 2.
    filling->typeCombo()->setCurrentIndex(1);
    QWidget *shown = filling->pages()->currentWidget();
    QSignalSpy modified(filling, &FillingWidget::modified);
    int fillType = 0;
    filling->bindFillType(&fillType);
    // Binding changes the page through a queued call, so an unwanted change would show only after
    // that call has had its turn. Type 0 has no page here, so the combo, the page and the value
    // must all stay.
    QVERIFY(waitPastQueuedCalls());
    QCOMPARE(filling->typeCombo()->currentIndex(), 1);
    QCOMPARE(filling->pages()->currentWidget(), shown);
    QCOMPARE(fillType, 0);
    QCOMPARE(modified.count(), 0);
}

void TestColorControls::bindingNeverEmits()
{
    QWidget parent;
    auto *filling = new FillingWidget(&parent);
    WColorRGBA color;
    WGradient gradient;
    filling->addUniColorPage(&color);
    filling->addGradientPage(&gradient);
    QCOMPARE(filling->typeCombo()->itemText(0), QStringLiteral("UNI_COLOR"));
    QCOMPARE(filling->typeCombo()->itemData(1).toInt(), 2);
    QSignalSpy modified(filling, &FillingWidget::modified);
    int fillType = 2;
    filling->bindFillType(&fillType);
    // The combo follows the binding at once, ahead of the page: type 2 is found in the item data
    // at index 1.
    QCOMPARE(filling->typeCombo()->currentIndex(), 1);
    // The page comes a moment later, in silence too.
    QTRY_COMPARE_WITH_TIMEOUT(filling->pages()->currentWidget(), filling->page(2), TEST_WAIT_MS);
    QVERIFY(qobject_cast<GradientPage *>(filling->page(2)));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(fillType, 2);
}

void TestColorControls::choosingTheShownTypeAgainStoresIt()
{
    // Two levels of parents, because a choice asks both the parent and the grandparent to repaint.
    QWidget grandParent;
    auto *parent = new QWidget(&grandParent);
    auto *filling = new FillingWidget(parent);
    WColorRGBA color;
    WGradient gradient;
    filling->addUniColorPage(&color);
    filling->addGradientPage(&gradient);
    int fillType = 1;
    filling->bindFillType(&fillType);
    grandParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grandParent, TEST_WAIT_MS));
    // The binding's own page change, then the repaint it asks for, are over
    // before the paints are counted.
    QVERIFY(waitPastQueuedCalls(2));
    QSignalSpy modified(filling, &FillingWidget::modified);
    PaintCounter parentPaints(parent);
    PaintCounter grandParentPaints(&grandParent);
    // Changed behind the widget's back: the combo still shows type 1. Choosing that same entry
    // must write 1 over the 7.
    fillType = 7;
    // A combo box emits activated even when the user picks the entry already shown, whereas
    // currentIndexChanged would stay silent.
    emit filling->typeCombo()->activated(filling->typeCombo()->currentIndex());
    QCOMPARE(fillType, 1);
    QCOMPARE(modified.count(), 1);
    // The repaints are scheduled and not done inside the signal, so none has arrived yet; they
    // come once the event loop runs.
    QCOMPARE(parentPaints.paints + grandParentPaints.paints, 0);
    QTRY_VERIFY_WITH_TIMEOUT(parentPaints.paints > 0 && grandParentPaints.paints > 0, TEST_WAIT_MS);
    // The page stack also takes the height that the shown page asks for.
    QTRY_COMPARE_WITH_TIMEOUT(filling->pages()->height(), filling->page(1)->sizeHint().height(),
                              TEST_WAIT_MS);
}

// With no fill type bound, a choice still switches the page and signals. The page is there without
// a wait, unlike after a binding. The widget has no parent either, so the repaint request meets
// neither parent nor grandparent.
void TestColorControls::typeChosenBeforeBindingIsNotStored()
{
    FillingWidget filling;
    WColorRGBA color;
    WGradient gradient;
    filling.addUniColorPage(&color);
    filling.addGradientPage(&gradient);
    filling.typeCombo()->setCurrentIndex(1);
    QSignalSpy modified(&filling, &FillingWidget::modified);
    emit filling.typeCombo()->activated(1);
    QCOMPARE(filling.pages()->currentWidget(), filling.page(2));
    QCOMPARE(modified.count(), 1);
}

void TestColorControls::picturePageOffersEveryDisplayMode()
{
    QWidget parent;
    auto *filling = new FillingWidget(&parent);
    WColorRGBA color;
    WebImageSource source;
    // Set before the page is added, so the mode chooser has a stored value to load: stretch, the
    // last of its four entries, at index 3.
    source.display().setDisplayType(ImageDisplayProperties::STRETCH);
    filling->addImagePage(&source);
    filling->addUniColorPage(&color);
    QCOMPARE(filling->typeCombo()->itemText(0), QStringLiteral("IMAGE"));
    QSignalSpy modified(filling, &FillingWidget::modified);
    // The image page was added first and so has combo index 0, although its type number is 3.
    int fillType = 3;
    filling->bindFillType(&fillType);
    QVERIFY(waitPastQueuedCalls());
    // Read after the wait, since the binding brings the page in through a queued call.
    auto *page = qobject_cast<ImagePage *>(filling->pages()->currentWidget());
    QVERIFY(page);
    QComboBox *modes = page->imagePicker()->displayModeChooser()->comboBox();
    QCOMPARE(modes->count(), 4);
    QCOMPARE(modes->currentIndex(), 3);
    QCOMPARE(modified.count(), 0);
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// instead of a header.
EDITOR_TEST_MAIN(TestColorControls)
#include "tst_colorcontrols.moc"
