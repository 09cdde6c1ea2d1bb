#pragma once

#include "Controls/Link/SheetLinkWidget.h"
#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "TestSettings.h"

#include <QTemporaryDir>

#include <memory>

// The editor's main window over a project the test opened itself (for a
// publication, say), so that a test edits a page through the inspector as a
// user does before it publishes the site. The project stays the test's; it
// is the open project while the window lives.
class EditorWindowOver
{
public:
    explicit EditorWindowOver(Project *project)
        : mSettings(mConfig.path()), mWindow(std::make_unique<MainWindow>())
    {
        mWindow->show();
        ProjectProxyGlobal::instance()->setCurrentProject(project);
        emit project->loaded();
    }
    ~EditorWindowOver()
    {
        mWindow.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }
    EditorWindowOver(const EditorWindowOver &) = delete;
    EditorWindowOver &operator=(const EditorWindowOver &) = delete;

    // Shows the page and selects the component on it: the inspector's tab
    // of the kind for the component, or null when it has none.
    template<class Tab> Tab *tabOf(BasePage *page, const DataItemBase *component) const
    {
        ManagerCurrentPage::instance()->changeCurrentPage(page);
        GuiObjectHandler::instance()->editorScene()->selectItemsWithIds({component->getUID()}, false);
        return shownTab<Tab>();
    }
    // The inspector's tab of the kind for the selection, as it is now (the
    // inspector is rebuilt after a change), or null.
    template<class Tab> Tab *shownTab() const
    {
        for (SheetWidget *sheet : GuiObjectHandler::instance()->inspector()->sheets()) {
            if (auto *tab = qobject_cast<Tab *>(sheet))
                return tab;
        }
        return nullptr;
    }
    SheetLinkWidget *linkTabOf(BasePage *page, const DataItemBase *component) const
    {
        return tabOf<SheetLinkWidget>(page, component);
    }

private:
    QTemporaryDir mConfig;
    TestSettings mSettings;
    std::unique_ptr<MainWindow> mWindow;
};
