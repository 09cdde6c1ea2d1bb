#pragma once

#include "ComponentItems/Menu/DataItemMenu.h"
#include "DatasMultiPart/PageData.h"
#include "LinkModel/EntityRefPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"

// Appends to the menu an entry leading to the page, labelled with the
// page's name in every active language, as the menu editor makes one.
inline void appendMenuEntry(DataItemMenu *menu, Project *project, const Page *page)
{
    DataItemMenuEntry entry;
    entry.ensureUuid();
    for (const QString &lang : project->langSettings().activeLanguageCodes())
        entry.label().setPlainText(lang, page->displayName());
    auto *target = new EntityRefPage;
    target->setPageUid(page->uid());
    entry.link().setType(LINK_PAGE);
    entry.link().setTarget(target);
    menu->entries().append(entry);
}

// The menu of the master template, which every page shows: the first one
// it holds, or else one as the palette makes it, with an entry leading to
// each page of the project, added to it (the template is then to be saved).
// Null when the project has no master template.
inline DataItemMenu *menuOnEveryPage(Project *project)
{
    PageTemplate *master = project->masterTemplate();
    if (!master)
        return nullptr;
    const SmartList<DataSerializableItem> &items = master->pageData()->items();
    for (DataSerializableItem *item : items) {
        if (auto *menu = dynamic_cast<DataItemMenu *>(item))
            return menu;
    }
    auto *menu = new DataItemMenu;
    if (!menu->fromString(QString::fromUtf8(menu->defaultContent(LangKey(QStringLiteral("fr")))))) {
        delete menu;
        return nullptr;
    }
    for (const Page *page : project->pages())
        appendMenuEntry(menu, project, page);
    master->pageData()->items().append(menu);
    return menu;
}

// Adds a page under the name (its label and its file name), as the page
// tree and the page's settings make one, with an entry leading to it in the
// menu every page shows, and saves the project. Null when it cannot.
inline Page *addPageToTheMenu(Project *project, const QString &name)
{
    DataItemMenu *menu = menuOnEveryPage(project);
    PageData document;
    document.setLabel(name);
    document.properties().setCustomPageName(name);
    auto *page = dynamic_cast<Page *>(project->insertPageFromXml(document.toString()));
    if (!menu || !page)
        return nullptr;
    appendMenuEntry(menu, project, page);
    project->masterTemplate()->setModified();
    return project->save() ? page : nullptr;
}
