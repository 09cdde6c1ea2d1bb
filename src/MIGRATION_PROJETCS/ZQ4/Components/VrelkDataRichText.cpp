/*
 * Converts each language's old markup with VrelkHtmlParserForSmt and writes the result into the
 * one block of a smart text. The parser leaves links encoded in the HTML, and writeParagraph()
 * moves them into a separate list before storing both. As a static method, writeParagraph() can
 * also be used without a reader.
 */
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
    // Text without the old header gives an empty output, and so an empty paragraph.
    parser.parse(xml().stringValue(QStringLiteral("./text")));
    writeParagraph(mText, key.code(), parser.output(), project());
}

void VrelkDataRichText::writeParagraph(DataItemSmartText &text, const QString &language, QString html,
                                       Project *project)
{
    SmtTextContainerData &container = text.textContainer();
    // Block 0 has to exist before it is fetched. Further languages go into the same block, each
    // with its own data.
    container.forceOneBlock();
    SmtTextBlockData &block = container.block(0);
    QList<QByteArray> links;
    // Works on the local copy of the HTML, and must come before setHtml(), which takes both
    // results.
    extractEncodedLinksAsDataLinks(html, links);
    block.getForceLangDatas(language).setHtml(QStringLiteral("<p>") + html + QStringLiteral("</p>"), links);
    block.styleWrapper().setLocalStyle(project->projectData().smtStyles().defaultStyle());
}
