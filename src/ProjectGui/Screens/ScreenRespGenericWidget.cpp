/*
 * Rebuilds a row of screen buttons when the screen settings change or the screen manager reports a
 * load, and moves the check mark when the current screen changes. The constructor makes no
 * buttons; they first appear with refreshScreens(). A click emits aboutToChangeScreen, runs the
 * subclass's applyScreen() and then emits screenChanged.
 */
#include "ScreenRespGenericWidget.h"
#include "Project/ProjectData.h"

#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Screens/ScreenRespButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <algorithm>

ScreenRespGenericWidget::ScreenRespGenericWidget(QWidget *parent, int buttonKind)
    : QWidget(parent), mLayout(new QHBoxLayout(this)), mButtonKind(buttonKind)
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::screenSettingsChanged, this,
            &ScreenRespGenericWidget::refreshScreens);
    connect(ScreenRespManager::instance(), &ScreenRespManager::loaded, this,
            &ScreenRespGenericWidget::refreshScreens);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenChanged, this,
            &ScreenRespGenericWidget::checkCurrentScreen);
}

void ScreenRespGenericWidget::refreshScreens()
{
    // Created once and kept across refreshes, so the click connection is not made twice.
    if (!mGroup) {
        mGroup = new QButtonGroup(this);
        mGroup->setExclusive(true);
        connect(mGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
                &ScreenRespGenericWidget::onButtonClicked);
    }
    for (ScreenRespButton *button : findChildren<ScreenRespButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        mLayout->removeWidget(button);
        mGroup->removeButton(button);
        // Deleted at once, because checkCurrentScreen() searches the children and would otherwise
        // find the old buttons too.
        delete button;
    }
    ScreenRespManager *manager = ScreenRespManager::instance();
    QList<ScreenResponsive> screens = manager->workScreens();
    // The format names below are matched by position, so this order decides which icon a screen
    // gets.
    std::stable_sort(screens.begin(), screens.end(), &ScreenResponsive::widerFirst);
    if (screens.size() < 2) {
        hide();
        return;
    }
    QStringList formats;
    if (Project *project = ProjectProxyGlobal::currentProject()) {
        const WorkScreensSettings &mix = project->projectData().respScreenSettings().mix();
        if (!mix.isCustom())
            formats = mix.formats();
    }
    for (int i = 0; i < screens.size(); ++i) {
        // value() gives an empty name past the end of the list, and the button then paints its
        // width. With three screens and two names the third shows its width; with a custom mix
        // they all do.
        auto *button = new ScreenRespButton(this, screens.at(i), formats.value(i), mButtonKind);
        button->setCheckable(true);
        mLayout->addWidget(button);
        mGroup->addButton(button);
    }
    checkCurrentScreen();
    show();
}

void ScreenRespGenericWidget::checkCurrentScreen()
{
    const ScreenResponsive current = ScreenRespManager::instance()->current();
    for (ScreenRespButton *button : findChildren<ScreenRespButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The exclusive group unchecks the previous button. setChecked() does not emit
        // buttonClicked, so the screen is not applied again. If no button matches, the check mark
        // stays where it was.
        if (button->screen() == current)
            button->setChecked(true);
    }
}

void ScreenRespGenericWidget::onButtonClicked(QAbstractButton *button)
{
    auto *screenButton = qobject_cast<ScreenRespButton *>(button);
    if (!screenButton)
        return;
    emit aboutToChangeScreen();
    applyScreen(screenButton->screen());
    emit screenChanged(screenButton->screen());
}
