/*
 * Turns clicks into calls on the scene's actions handler and keeps the buttons in step with the
 * selection. Commands go through runOnSelection(), which fetches the scene afresh, runs one
 * handler method and then calls onSelectionChangeFromScene(). That slot is the one place that
 * computes the enabled, checked and visible state of the selection's buttons; selection changes,
 * item moves and project loading lead to it as well. The visibility buttons therefore serve both
 * as input and as display, and their state is written with signals blocked so that a refresh is
 * not taken for a command.
 */
#include "MiniEditorToolbar.h"

#include "DrawUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/MiniToolbarInfoLabel.h"
#include "GeneralGui/PopupFilteringComponentDisplay.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A visibility button is checked while the selection is shown, and then
// offers to hide it; its signals are blocked so that no command follows.
void showVisibilityState(ButtonTvo *button, bool someHidden, const QString &showText, const QString &hideText)
{
    // The text names what the next click does, the checked state what holds now. With three items
    // selected and one of them hidden, someHidden is true: the button offers to show and is
    // unchecked, so a click checks it and toggled(true) shows the selection.
    button->setText(someHidden ? showText : hideText);
    const QSignalBlocker blocker(button);
    button->setChecked(!someHidden);
}

} // namespace

MiniEditorToolbar::MiniEditorToolbar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(32);
    // Coming after the fixed height, this lowers only the minimum: the bar may be 30 to 32 pixels
    // high.
    setMinimumHeight(BUTTON_HEIGHT);
    DrawUtils::setWidgetColorBackground(this, EditorUiStyle::color(26));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(5);

    ButtonTvo *filterButton = createButton(this, QStringLiteral(":/editor_mini_toolbar/icon_filter.png"),
                                           tr("Open filtering options and infos"));
    filterButton->setText(tr("Filtering"));
    connect(filterButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::openFilteringPopup);
    layout->addWidget(filterButton);
    layout->addWidget(createSeparator());
    mScreenVisibilityButton = createButton(this, QStringLiteral(":/editor_mini_toolbar/filter_screens.png"),
                                           tr("Tooltip hide/show for this screen"));
    mScreenVisibilityButton->setCheckable(true);
    // The toggled signal carries the new state, which the slot needs, but setChecked() emits it
    // too; that is why the refresh has to block signals.
    connect(mScreenVisibilityButton, &ButtonTvo::toggled, this,
            &MiniEditorToolbar::onChangeVisibilityForScreen);
    layout->addWidget(mScreenVisibilityButton);
    mLangVisibilityButton = createButton(this, QStringLiteral(":/editor_mini_toolbar/filter_langs.png"),
                                         tr("Tooltip hide/show for this lang"));
    mLangVisibilityButton->setCheckable(true);
    connect(mLangVisibilityButton, &ButtonTvo::toggled, this, &MiniEditorToolbar::onChangeVisibilityForLang);
    layout->addWidget(mLangVisibilityButton);
    // This stretch and the one after the label share the free width equally, which keeps the label
    // midway between the left buttons and the right container.
    layout->addStretch();
    mInfoLabel = new MiniToolbarInfoLabel(this);
    layout->addWidget(mInfoLabel);
    layout->addStretch();
    mRightContainer = createRightContainer();
    layout->addWidget(mRightContainer);

    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    connect(hub, &GuiEditorSignalConnector::selectionSceneChange, this,
            &MiniEditorToolbar::onSelectionChangeFromScene);
    // Moving items can change which of them overlap without changing the selection, so the
    // stacking buttons must be recomputed then too.
    connect(hub, &GuiEditorSignalConnector::selectionSceneMoved, this,
            &MiniEditorToolbar::onSelectionChangeFromScene);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this,
            &MiniEditorToolbar::onOpenProject);
    // Gives the buttons a correct state before any signal arrives; until then they would all be
    // enabled, as new widgets are.
    onSelectionChangeFromScene();
}

ButtonTvo *MiniEditorToolbar::createButton(QWidget *parent, const QString &iconPath, const QString &toolTip)
{
    auto *button = new ButtonTvo(parent, 5);
    EditorUiStyle::styleToolbarButton(button, iconPath);
    button->setToolTip(toolTip);
    button->setFixedHeight(BUTTON_HEIGHT);
    button->setIconSize(ICON_SIZE);
    return button;
}

ButtonTvo *MiniEditorToolbar::createStackingButton(QWidget *parent, const QString &iconPath,
                                                   const QString &toolTip)
{
    ButtonTvo *button = createButton(parent, iconPath, toolTip);
    // Replaces the fixed height set by createButton() with a square, since these buttons show an
    // icon and no text.
    button->setFixedSize(BUTTON_HEIGHT, BUTTON_HEIGHT);
    button->setIconSize(STACKING_ICON_SIZE);
    return button;
}

// The line is wrapped in a container so that the layout can give the separator the bar's height
// while the line itself stays one pixel wide.
QWidget *MiniEditorToolbar::createSeparator()
{
    auto *container = new QWidget(this);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QWidget(container);
    line->setFixedWidth(1);
    DrawUtils::setWidgetColorBackground(line, EditorUiStyle::color(29));
    layout->addWidget(line);
    return container;
}

QWidget *MiniEditorToolbar::createRightContainer()
{
    // The unselect and stacking buttons share this parent so that onOpenProject() can show or hide
    // them with a single call.
    auto *container = new QWidget(this);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    mUnselectAllButton =
        createButton(container, QStringLiteral(":/editor_mini_toolbar/unselect_all.svg"), QString());
    mUnselectAllButton->setText(tr("Unselect all"));
    connect(mUnselectAllButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::unselectAll);
    layout->addWidget(mUnselectAllButton);

    auto *stacking = new QHBoxLayout;
    stacking->setContentsMargins(0, 0, 10, 0);
    stacking->setSpacing(0);
    // The nested layout had no parent until now; adding it hands its ownership to the container's
    // layout. Its zero spacing sets the four stacking buttons edge to edge, apart from the
    // unselect button.
    layout->addLayout(stacking);
    mBackButton = createStackingButton(container, QStringLiteral(":/editor_mini_toolbar/bring_to_back.png"),
                                       tr("Bring element to back"));
    mFrontButton = createStackingButton(container, QStringLiteral(":/editor_mini_toolbar/bring_to_front.png"),
                                        tr("Bring element to front"));
    mDownButton = createStackingButton(container, QStringLiteral(":/editor_mini_toolbar/bring_down.png"),
                                       tr("Bring element down"));
    mUpButton = createStackingButton(container, QStringLiteral(":/editor_mini_toolbar/bring_up.png"),
                                     tr("Bring element up"));
    connect(mBackButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::bringBack);
    connect(mFrontButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::bringFront);
    connect(mDownButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::bringDown);
    connect(mUpButton, &ButtonTvo::clicked, this, &MiniEditorToolbar::bringUp);
    for (ButtonTvo *button : {mBackButton, mFrontButton, mDownButton, mUpButton})
        stacking->addWidget(button, 0, Qt::AlignCenter);
    return container;
}

// Takes a pointer to a handler method without arguments, so each command slot only has to name its
// action. Without a scene nothing runs and the buttons stay as they are. The refresh at the end
// also corrects a visibility button that the click has already toggled: if the action left some
// items hidden, the button goes back to unchecked.
void MiniEditorToolbar::runOnSelection(void (SceneEditorActionsHandler::*action)())
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene)
        return;
    (scene->actionsHandler()->*action)();
    // The buttons follow what the action changed, stacking included.
    onSelectionChangeFromScene();
}

void MiniEditorToolbar::bringFront()
{
    runOnSelection(&SceneEditorActionsHandler::bringFront);
}

void MiniEditorToolbar::bringBack()
{
    runOnSelection(&SceneEditorActionsHandler::bringBack);
}

void MiniEditorToolbar::bringUp()
{
    runOnSelection(&SceneEditorActionsHandler::bringUp);
}

void MiniEditorToolbar::bringDown()
{
    runOnSelection(&SceneEditorActionsHandler::bringDown);
}

void MiniEditorToolbar::unselectAll()
{
    runOnSelection(&SceneEditorActionsHandler::unselectAllElements);
}

// The value is the state after the click: checked means shown, so true asks to show the selection
// and false to hide it. The language slot follows the same convention.
void MiniEditorToolbar::onChangeVisibilityForScreen(bool on)
{
    runOnSelection(on ? &SceneEditorActionsHandler::showElements : &SceneEditorActionsHandler::hideElements);
}

void MiniEditorToolbar::onChangeVisibilityForLang(bool on)
{
    runOnSelection(on ? &SceneEditorActionsHandler::showElementsInCurrentLang
                      : &SceneEditorActionsHandler::hideElementsInCurrentLang);
}

void MiniEditorToolbar::onOpenProject()
{
    onSelectionChangeFromScene();
    // The layout mode belongs to the project, so the container's visibility is decided once for
    // each loaded project and not at every selection change.
    mRightContainer->setVisible(isProjectClassicOrPixelMode());
}

void MiniEditorToolbar::openFilteringPopup()
{
    // The guarded pointer turns null by itself when the popup is destroyed, so this test never
    // reads a dangling pointer and the next call builds a new popup.
    if (mFilteringPopup) {
        mFilteringPopup->hide();
        return;
    }
    mFilteringPopup = new PopupFilteringComponentDisplay(this);
    mFilteringPopup->show();
}

// Recomputes everything from the project, the scene and the selection, and keeps no state between
// calls, so it may be called at any time and as often as needed. Without a project the scene is
// not even looked up, which leaves the selection empty.
void MiniEditorToolbar::onSelectionChangeFromScene()
{
    using H = SceneEditorActionsHandler;
    const Project *project = ProjectProxyGlobal::currentProject();
    Scene *scene = project ? GuiObjectHandler::instance()->editorScene() : nullptr;
    const QList<GraphicsItemEditor *> selection =
        scene ? scene->selectedEditorItems() : QList<GraphicsItemEditor *>();
    const bool any = !selection.isEmpty();
    // The order of the operands matters: the scene may be null here, and testing for a selection
    // first keeps the stacking queries from being called with it. Each button has its own query
    // and is disabled when the answer is empty, that is, when no item is left for its action to
    // work against.
    mUpButton->setEnabled(any && !H::itemWithHigherOverlap(scene, selection).isEmpty());
    mDownButton->setEnabled(any && !H::itemWithLowerOverlap(scene, selection).isEmpty());
    mBackButton->setEnabled(any && !H::itemsAboveLowestZ(scene, selection).isEmpty());
    mFrontButton->setEnabled(any && !H::itemsBelowHighestZ(scene, selection).isEmpty());
    mUnselectAllButton->setEnabled(any);

    // The visibility queries take only the selection, not the scene, so they need no guard and are
    // also run when nothing is selected.
    showVisibilityState(mScreenVisibilityButton, !H::itemsHiddenOnScreen(selection).isEmpty(),
                        tr("Show element for this screen"), tr("Hide element for this screen"));
    // Enabling asks a different question from the checked state: whether the selection holds items
    // whose visibility can be changed at all, not whether some are hidden.
    mScreenVisibilityButton->setEnabled(!H::screenVisibilityItems(selection).isEmpty());
    // With a single work screen there is nothing to tell apart, so 1 > 1 hides the button; from
    // two screens on it appears. The language button follows the same rule with the active
    // languages.
    mScreenVisibilityButton->setVisible(ScreenRespManager::instance()->workScreens().size() > 1);
    showVisibilityState(mLangVisibilityButton, !H::itemsHiddenInLanguage(selection).isEmpty(),
                        tr("Show element for this lang"), tr("Hide element for this lang"));
    mLangVisibilityButton->setEnabled(!H::languageVisibilityItems(selection).isEmpty());
    // The project is tested first because its data is dereferenced right after; without a project
    // the button is hidden.
    mLangVisibilityButton->setVisible(project &&
                                      project->projectData().langSettings().activeLanguageCodes().size() > 1);
}
