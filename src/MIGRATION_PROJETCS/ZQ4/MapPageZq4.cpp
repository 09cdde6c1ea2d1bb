/*
 * Fills a new page from an old page file that is already open. Components and texts come first,
 * then the page's own properties, its label and its template; the insertion must stay last because
 * it writes out the finished document.
 */
#include "MapPageZq4.h"

#include "MigrationZq4MainProcess.h"
#include "Zq4ProjectReader.h"

void MapPageZq4::read(const QString &fileName)
{
    readComponents();
    readProperties(fileName);
    mPage.setLabel(projectReader()->pagesDirectory().label(fileName));
    const QString templateName = xml().stringValue(QStringLiteral("web_page/bk_properties/template_name"));
    if (!templateName.isEmpty())
        mPage.setTemplateUuids({process()->pageUid(templateName)});
    insertIntoProject(fileName);
}

void MapPageZq4::readProperties(const QString &fileName)
{
    PagePropertiesDatas &properties = mPage.properties();
    const QString customName = xml().stringValue(QStringLiteral("web_page/bk_properties/custom_page_name"));
    properties.setCustomPageName(customName);
    // The name is set first because the file name to claim is derived from the properties. An
    // empty file name can be claimed repeatedly, so pages without a custom name do not collide.
    if (!process()->claimPageFileName(properties.customFileName(QString()))) {
        process()->addWarning(MigrationZq4MainProcess::tr("%1: the page name %2 is used by another page.")
                                  .arg(fileName, customName));
        properties.setCustomPageName(QString());
    }
    properties.htmlHead().setCode(QString(),
                                  xml().stringValue(QStringLiteral("web_page/bk_properties/head_code")));
    properties.setRepeatHorizontal(xml().boolValue(QStringLiteral("web_page/bk_properties/bg_repeat_h")));
    properties.setRepeatVertical(xml().boolValue(QStringLiteral("web_page/bk_properties/bg_repeat_v")));
    // On a page with a template, completePages later replaces this colour and the image below with
    // the template's.
    properties.backgroundColor().setColor(
        xml().colorValue(QStringLiteral("web_page/bk_properties/color/col"), Qt::white));
    properties.backgroundImage().setUuidRes(
        process()->importImage(xml().stringValue(QStringLiteral("web_page/bk_properties/ref"))).uid());
}
