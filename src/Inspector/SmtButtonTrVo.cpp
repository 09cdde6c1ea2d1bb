/*
 * Opens and closes a text editing toolbox from a button and keeps its context in step with the
 * current language and screen. Whether the toolbox is raised is held in an edit state looked up by
 * the button's key, not in the button, so initSmtTextButtonContext() can reopen it for a button
 * with the same key. Changes of the global styles or web fonts mark the project modified, request
 * a CSS reload and are then announced through modified().
 */
#include "SmtButtonTrVo.h"

#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SmartTextEditToolBox.h"
#include "SmtStyleMgr.h"

SmtButtonTrVo::SmtButtonTrVo(QWidget *parent, const QString &keyRaising)
    : SmtTextButton(parent, keyRaising), mStyleMgr(new SmtStyleMgr(this))
{
    mContext.styleMgr = mStyleMgr;
    connect(LanguageManager::instance(), &LanguageManager::langChanged, this, &SmtButtonTrVo::onChangeLang,
            Qt::UniqueConnection);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenChanged, this,
            &SmtButtonTrVo::onChangeScreen, Qt::UniqueConnection);
}

void SmtButtonTrVo::click()
{
    SmtTextButton::click();
    SmtEditState &state = smtButtonEditState(key_raising());
    // Both conditions are needed to close: a state still marked raised without a toolbox leads to
    // opening one.
    if (toolbox() && state.isRaised()) {
        closeToolbox();
        state.setRaised(false);
    } else {
        showEditionToolbox();
        state.setRaised(true);
    }
}

void SmtButtonTrVo::showEditionToolbox()
{
    // Noted before the base call, which may create the toolbox. Showing one that is already open
    // must not connect its signals again, or each style change would be handled twice.
    const bool opening = !toolbox();
    SmtTextButton::showEditionToolbox();
    if (opening && toolbox()) {
        connect(toolbox(), &SmartTextEditToolBox::globalStylesChanged, this,
                &SmtButtonTrVo::onGlobalStylesChange);
        connect(toolbox(), &SmartTextEditToolBox::globalWebfontsChanged, this,
                &SmtButtonTrVo::onGlobalStylesChange);
    }
    // Reached at every show, open or not, so the unique connection keeps the slot from running
    // several times.
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &SmtButtonTrVo::onCloseTextToolbaxWhenProjectAboutToClose, Qt::UniqueConnection);
}

void SmtButtonTrVo::onChangeLang()
{
    if (!toolbox())
        return;
    mContext.langCode = LanguageManager::instance()->currentLang();
    mContext.screenKey = ScreenRespManager::instance()->current().key();
    toolbox()->changeLang(mContext.langCode);
}

void SmtButtonTrVo::onChangeScreen()
{
    if (!toolbox())
        return;
    mContext.langCode = LanguageManager::instance()->currentLang();
    mContext.screenKey = ScreenRespManager::instance()->current().key();
    toolbox()->changeScreen(mContext.screenKey);
}

void SmtButtonTrVo::onEditAboutToClose()
{
    // While isClosing() holds, the raised mark stays, and a later button with this key opens its
    // toolbox again.
    if (!isClosing())
        smtButtonEditState(key_raising()).setRaised(false);
}

void SmtButtonTrVo::onCloseTextToolbaxWhenProjectAboutToClose()
{
    if (toolbox())
        closeToolbox();
}

void SmtButtonTrVo::onGlobalStylesChange()
{
    announceProjectTextStylesChanged();
    emit modified();
}

void announceProjectTextStylesChanged()
{
    // Without a current project nothing is marked, but the CSS reload is still requested.
    if (Project *project = ProjectProxyGlobal::currentProject())
        project->setMarkedAsModified();
    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
}

void initSmtTextButtonContext(SmtTextButton *button, SmtTextContainerData *text)
{
    if (!button)
        return;
    SmtContext &context = button->context();
    fillSmtContext(ProjectProxyGlobal::currentProject(), context, nullptr);
    context.textContainer = text;
    context.langCode = LanguageManager::instance()->currentLang();
    context.screenKey = ScreenRespManager::instance()->current().key();
    // Reopening comes last, once the text container, language and screen are in the context.
    if (smtButtonEditState(button->key_raising()).isRaised())
        button->showEditionToolbox();
}
