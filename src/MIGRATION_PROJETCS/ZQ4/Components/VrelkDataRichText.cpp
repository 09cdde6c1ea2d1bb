#include "VrelkDataRichText.h"

#include "ComponentItems/ClassicComponents/Text/DataMultiLingualText.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "VrelkHtmlParserForSmt.h"

void VrelkDataRichText::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    readLanguageObjects();
}

void VrelkDataRichText::readLanguageObject(const LangKey &key)
{
    VrelkHtmlParserForSmt parser(process(), process()->keepFormatting());
    parser.parse(xml().stringValue(QStringLiteral("./text")));
    SmtTextContainerData &container = mText.textContainer();
    container.forceOneBlock();
    SmtTextBlockData &block = container.block(0);
    QString html = parser.output();
    QList<QByteArray> links;
    extractEncodedLinksAsDataLinks(html, links);
    block.getForceLangDatas(key.code()).setHtml(QStringLiteral("<p>") + html + QStringLiteral("</p>"), links);
    block.styleWrapper().setLocalStyle(project()->projectData().smtStyles().defaultStyle());
}
