#include "BasePageTreeWidget.h"

#include "DatasMultiPart/BasePageData.h"
#include "DragDrop/DragContainerObject.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderRoot.h"

BasePageTreeWidget::BasePageTreeWidget(QWidget *parent, int role) : QTreeWidget(parent), mRole(role)
{
    if (role == 1)
        mFolderRoot = new VirtualFolderRoot(this);
}

void BasePageTreeWidget::insertPagesFromData(const QString &xml)
{
    DragContainerObject container;
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project || !container.fromString(xml))
        return;
    for (Serializable *object : container.objects()) {
        if (dynamic_cast<BasePageData *>(object))
            project->insertPageFromXml(object->toString());
    }
}
