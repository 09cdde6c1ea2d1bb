/*
 * Fills a new template from an old file that is already open. The background is stored with the
 * process under the template's uid, where completePages looks it up for each page using it; the
 * template itself keeps only the colour, for the editor.
 */
#include "MapTemplatePageZq4.h"

#include "MigrationZq4MainProcess.h"
#include "Zq4ProjectReader.h"
#include "Zq4TemplateBackground.h"

void MapTemplatePageZq4::read(const QString &fileName)
{
    readComponents();
    Zq4TemplateBackground background;
    background.color = xml().colorValue(QStringLiteral("web_page/bk_properties/color/col"), Qt::white);
    background.imageReference = xml().stringValue(QStringLiteral("web_page/bk_properties/img/ref"));
    process()->setTemplateBackground(process()->pageUid(fileName), background);
    mTemplate.properties().editorColor().setColor(background.color);
    mTemplate.setLabel(projectReader()->templatesDirectory().label(fileName));
    insertIntoProject(fileName);
}
