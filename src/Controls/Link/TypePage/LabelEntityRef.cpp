/*
 * Turns a link target record into the text of a label. The record is read only in refresh(), where
 * a page uid is looked up in the current project, so whoever changes the record must call
 * refresh() to show it.
 */
#include "LabelEntityRef.h"

#include "LinkModel/EntityRefPage.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

LabelEntityRef::LabelEntityRef(QWidget *parent, const EntityLinkBase *record) : Label(parent), mRecord(record)
{
    // A page name holding something like "<b>" is shown as typed, not as formatting.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(5);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void LabelEntityRef::refresh()
{
    const auto *page = dynamic_cast<const EntityRefPage *>(mRecord);
    if (!page) {
        setText(QString());
        return;
    }
    if (page->pageUid().isEmpty()) {
        setText(tr("No page selected !"));
        return;
    }
    const Project *project = ProjectProxyGlobal::currentProject();
    // Without an open project the page counts as not found, too.
    const BasePage *linked = project ? project->findBasePage(page->pageUid()) : nullptr;
    setText(linked ? linked->displayName() : QStringLiteral("???"));
}
