/*
 * Serializes a template layer and tells whether it is one of the project's two masters, by
 * comparing its own uid with those the project stores; without a project both answers are false.
 */
#include "PageTemplateData.h"
#include "Project/ProjectData.h"

#include "Project/Project.h"
#include "SContext.h"

bool PageTemplateData::isMaster(const Project *project) const
{
    return project && project->projectData().master() == getUID();
}

bool PageTemplateData::isMasterBottom(const Project *project) const
{
    return project && project->projectData().masterBottom() == getUID();
}

void PageTemplateData::sync()
{
    BasePageData::sync();
    SContext &c = context();
    c.sync(QStringLiteral("page_properties"), mPageProperties);
    c.sync(QStringLiteral("type_page_template"), mTypePageTemplate);
}
