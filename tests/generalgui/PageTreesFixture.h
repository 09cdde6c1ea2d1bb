#pragma once

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/LeftSheetPagesV2.h"
#include "GeneralGui/LeftToolbar.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/TemplateTreeWidget.h"
#include "Inspector/PageView.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/InfoProcessingProjectInit.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectGui/PageTreeItemRoles.h"
#include "ProjectTestHelpers.h"

#include <QCoreApplication>
#include <QTreeWidgetItemIterator>

#include <functional>

// Building a project folder through the model, as the program writes it.
namespace ProjectBuilder {

inline Page *addPage(Project &project, const QString &label)
{
    PageData page;
    page.setLabel(label);
    return qobject_cast<Page *>(project.insertPageFromXml(page.toString()));
}

inline PageTemplate *addLayer(Project &project, const QString &label, int layerKind, const QString &color)
{
    PageTemplateData layer;
    layer.setLabel(label);
    layer.setLayerKind(layerKind);
    layer.setLabelColor(QColor(color));
    return qobject_cast<PageTemplate *>(project.insertPageFromXml(layer.toString()));
}

inline VirtualFolderItem *findFolder(VirtualFolderItem &folder, const QString &label)
{
    if (folder.label() == label)
        return &folder;
    for (VirtualFolderItem &child : folder.folders()) {
        if (VirtualFolderItem *found = findFolder(child, label))
            return found;
    }
    return nullptr;
}

// A folder with the label under the folder with the parent's label (the root folder for an empty one).
inline void addFolder(Project &project, const QString &parent, const QString &label)
{
    VirtualFolderItem &root = project.projectData().virtualFolders();
    VirtualFolderItem *container = parent.isEmpty() ? &root : findFolder(root, parent);
    if (container)
        container->addFolder(label);
}

inline void putInFolder(Project &project, const QString &folder, const QString &uid)
{
    if (VirtualFolderItem *container = findFolder(project.projectData().virtualFolders(), folder))
        container->addPage(uid);
}

// Loads the empty or existing project of the folder, lets fill change it, writes and closes it.
inline bool write(const QString &folder, const std::function<void(Project &)> &fill)
{
    std::unique_ptr<Project> project = loadProject(folder);
    if (!project)
        return false;
    fill(*project);
    QString error;
    project->setMarkedAsModified();
    if (!project->save(&error) || !project->close(&error)) {
        qWarning("cannot write the project: %s", qUtf8Printable(error));
        return false;
    }
    return true;
}

} // namespace ProjectBuilder

// The colours of the site's templates, set so that the least used one is known.
namespace SiteColors {
const QString MASTER = QStringLiteral("#1abc9c");
const QString MASTER_BOTTOM = QStringLiteral("#9b59b6");
const QString HEADER = QStringLiteral("#bdc3c7");
const QString FOOTER = QStringLiteral("#f1c40f");
} // namespace SiteColors

// The uid a folder of the site names although no page has it.
inline QString vanishedUid()
{
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

// The site: the home page "Home" and the page "Contact" at the top level;
// the folder "Company" holding "About", "Team" and the folder "Archive";
// the folder "Store" holding "Shop" and the uid of a page that no longer
// exists; the layers "Header" (top) and "Footer" (bottom) besides the
// masters. "About" has the layer "Header", "Contact" the bottom layer "Footer".
inline void buildSite(Project &project)
{
    project.homePage()->setLabel(QStringLiteral("Home"));
    project.masterTemplate()->setEditorColor(QColor(SiteColors::MASTER));
    project.masterTemplate()->setModified();
    project.masterBottomTemplate()->setEditorColor(QColor(SiteColors::MASTER_BOTTOM));
    project.masterBottomTemplate()->setModified();
    PageTemplate *header = nullptr;
    for (PageTemplate *layer : project.templates()) {
        if (!layer->isMasterOrMasterBottom())
            header = layer;
    }
    header->setLabel(QStringLiteral("Header"));
    header->setEditorColor(QColor(SiteColors::HEADER));
    PageTemplate *footer = ProjectBuilder::addLayer(project, QStringLiteral("Footer"), 1, SiteColors::FOOTER);
    Page *about = ProjectBuilder::addPage(project, QStringLiteral("About"));
    Page *team = ProjectBuilder::addPage(project, QStringLiteral("Team"));
    Page *contact = ProjectBuilder::addPage(project, QStringLiteral("Contact"));
    Page *shop = ProjectBuilder::addPage(project, QStringLiteral("Shop"));
    about->setLayerOfKind(0, header);
    about->setModified();
    contact->setLayerOfKind(1, footer);
    contact->setModified();
    ProjectBuilder::addFolder(project, QString(), QStringLiteral("Company"));
    ProjectBuilder::addFolder(project, QStringLiteral("Company"), QStringLiteral("Archive"));
    ProjectBuilder::addFolder(project, QString(), QStringLiteral("Store"));
    ProjectBuilder::putInFolder(project, QStringLiteral("Company"), about->uid());
    ProjectBuilder::putInFolder(project, QStringLiteral("Company"), team->uid());
    ProjectBuilder::putInFolder(project, QStringLiteral("Store"), shop->uid());
    ProjectBuilder::putInFolder(project, QStringLiteral("Store"), vanishedUid());
}

// The main window with a project folder opened through the project proxy,
// as the program opens one: the page view's panel holds its trees.
struct OpenedPanel
{
    explicit OpenedPanel(const QString &folder)
    {
        // A first run opens maximised, on the small offscreen screen: the
        // trees need room below their items for drops on empty space.
        window.setWindowState(Qt::WindowNoState);
        window.resize(1400, 900);
        window.show();
        pageView = window.findChild<PageView *>();
        panel = pageView->pagesPanel();
        pages = panel->pagesTree();
        templates = panel->templatesTree();
        opened =
            ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), folder, &error);
        project = ProjectProxyGlobal::currentProject();
        // A load closes the panel; the user opens it with the pages button.
        pageView->leftToolbar()->pagesButton()->click();
    }
    ~OpenedPanel()
    {
        ProjectProxyGlobal::instance()->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    }

    // The page or template with the label; "master" and "master bottom" name the masters.
    BasePage *page(const QString &label) const
    {
        if (label == QLatin1String("master"))
            return project->masterTemplate();
        if (label == QLatin1String("master bottom"))
            return project->masterBottomTemplate();
        for (BasePage *candidate : project->basePages()) {
            if (candidate->pageData()->label() == label)
                return candidate;
        }
        return nullptr;
    }
    // The item of the page, template or folder with the label, in either tree.
    QTreeWidgetItem *item(const QString &label) const
    {
        const BasePage *found = page(label);
        for (BasePageTreeWidget *tree :
             {static_cast<BasePageTreeWidget *>(pages), static_cast<BasePageTreeWidget *>(templates)}) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const bool folder = (*it)->data(0, PageTreeItemRoles::FOLDER).toBool();
                const QString id = (*it)->data(0, PageTreeItemRoles::ID).toString();
                if ((folder && (*it)->text(0) == label) || (!folder && found && id == found->uid()))
                    return *it;
            }
        }
        return nullptr;
    }
    // The texts of the item's children (the top level for null), in the tree's order.
    static QStringList childTexts(const QTreeWidget *tree, const QTreeWidgetItem *parent)
    {
        QStringList texts;
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            texts << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
        return texts;
    }

    MainWindow window;
    PageView *pageView = nullptr;
    LeftSheetPagesV2 *panel = nullptr;
    PageTreeWidget *pages = nullptr;
    TemplateTreeWidget *templates = nullptr;
    Project *project = nullptr;
    bool opened = false;
    QString error;
};

// The project document of the folder as written on disk.
inline std::unique_ptr<ProjectData> projectOnDisk(const QString &folder)
{
    auto document = std::make_unique<ProjectData>();
    if (!document->read(folder + Project::projectFileName()))
        return nullptr;
    return document;
}
