/*
 * Rebuilds its flat list from scratch on the proxy's load signal and empties it on the close
 * signal, so no item outlives the project it came from. Each item is filled from a layer's uid.
 */
#include "TemplateTreeWidget.h"

#include "DatasMultiPart/BasePageData.h"
#include "GeneralGui/PageTreeWidgetItem.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

TemplateTreeWidget::TemplateTreeWidget(QWidget *parent) : BasePageTreeWidget(parent, ROLE_TEMPLATES)
{
    setDragEnabled(true);
    setAcceptDrops(false);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this,
            &TemplateTreeWidget::onProjectLoad);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &TemplateTreeWidget::clearSilently);
}

void TemplateTreeWidget::onProjectLoad()
{
    // Cleared ahead of the null check, so a load without a current project leaves an empty tree.
    clear();
    const Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    for (const BasePage *layer : project->basePagesOfKind(BasePageData::TYPE_TEMPLATE)) {
        auto *item = new PageTreeWidgetItem();
        PageTreeWidgetItem::fillPage(item, layer->uid(), isSelectorMode());
        addTopLevelItem(item);
    }
}
