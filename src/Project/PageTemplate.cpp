/*
 * Answers for one template layer: its kind, colour and label come from its document, while being a
 * master is decided by comparing this object with the ones the project finds under its master
 * uids.
 */
#include "PageTemplate.h"

#include "DatasMultiPart/PageTemplateData.h"
#include "Project/PageSceneContext.h"
#include "Project/PageSceneInterface.h"
#include "Project/Project.h"

PageTemplateData *PageTemplate::templateData() const
{
    return static_cast<PageTemplateData *>(pageData());
}

int PageTemplate::layerKind() const
{
    return templateData()->layerKind();
}

bool PageTemplate::isMaster() const
{
    return project()->masterTemplate() == this;
}

bool PageTemplate::isMasterBottom() const
{
    return project()->masterBottomTemplate() == this;
}

QColor PageTemplate::editorColor() const
{
    return templateData()->labelColor();
}

QString PageTemplate::displayName() const
{
    // The master test comes first, so a template holding both roles shows as "[MASTER]".
    if (isMaster())
        return tr("[MASTER]");
    if (isMasterBottom())
        return tr("[MASTER bottom]");
    return templateData()->label();
}

bool PageTemplate::putInScene(PageSceneContext &context)
{
    context.layer = this;
    BasePage::putInScene(context);
    if (context.scene)
        context.scene->placePageDocumentItems(context, pageData());
    return true;
}
