#pragma once

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QRect>

// A smart text on the page with the class "probe-<probe>" the page scripts
// find it by, the same box on every work screen, and one block holding the
// HTML in the language.
inline DataItemSmartText *addProbedSmartText(Project *project, BasePageData *page, const QString &probe,
                                             const QRect &box, const QString &lang, const QString &html,
                                             const QList<QByteArray> &links = {})
{
    auto *text = new DataItemSmartText();
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveComp *record = text->responsiveComp(ScreenKey(screen));
        record->geometry().setSize(box.size());
        record->geometry().setPos(QRectF(box).center());
    }
    text->extraHtml().devOptions().setEnabled(true);
    text->extraHtml().devOptions().setCssClass(QStringLiteral("probe-") + probe);
    SmtTextBlockData block;
    block.getForceLangDatas(lang).setHtml(html, links);
    text->textContainer().appendBlock(block);
    page->items().append(text);
    return text;
}
