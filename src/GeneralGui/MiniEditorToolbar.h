#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class ButtonTvo;
class MiniToolbarInfoLabel;
class PopupFilteringComponentDisplay;
class SceneEditorActionsHandler;

// The bar above the page being edited. It acts on the scene's selection
// (stacking order, visibility on the current screen and in the current
// language, unselecting), opens the display-filters popup and names the
// active filters in its middle. Each button is enabled only when its action
// has something to act on; without an open project every one is disabled.
class MiniEditorToolbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr QSize ICON_SIZE = QSize(17, 17);
    static constexpr QSize STACKING_ICON_SIZE = QSize(19, 19);

    explicit MiniEditorToolbar(QWidget *parent);

public slots:
    void bringFront();
    void bringBack();
    void bringUp();
    void bringDown();
    void unselectAll();
    void onChangeVisibilityForScreen(bool on);
    void onChangeVisibilityForLang(bool on);
    void onSelectionChangeFromScene();
    void onOpenProject();
    // Toggles the popup: hides it while it exists, otherwise builds a new one.
    void openFilteringPopup();

private:
    // A button of the bar with its icon, fixed height and tooltip.
    ButtonTvo *createButton(QWidget *parent, const QString &iconPath, const QString &toolTip);
    ButtonTvo *createStackingButton(QWidget *parent, const QString &iconPath, const QString &toolTip);
    QWidget *createSeparator();
    QWidget *createRightContainer();
    // Runs the action of the editing scene's actions handler, when there is
    // a scene, and refreshes the buttons.
    void runOnSelection(void (SceneEditorActionsHandler::*action)());

    ButtonTvo *mUpButton = nullptr;
    ButtonTvo *mDownButton = nullptr;
    ButtonTvo *mFrontButton = nullptr;
    ButtonTvo *mBackButton = nullptr;
    ButtonTvo *mUnselectAllButton = nullptr;
    QWidget *mRightContainer = nullptr;
    ButtonTvo *mLangVisibilityButton = nullptr;
    ButtonTvo *mScreenVisibilityButton = nullptr;
    MiniToolbarInfoLabel *mInfoLabel = nullptr;
    // Deletes itself when it closes.
    QPointer<PopupFilteringComponentDisplay> mFilteringPopup;
};
