/*
 * Offers the project's templates of one layer kind as a menu and applies the chosen one to the
 * current page. The constructor builds the entries, each carrying a template uid as its data, and
 * a toggle leads through onToggled to onSelectTemplate, which changes the page, saves it and then
 * tells the editor. The removal entry takes the same path with an empty uid.
 */
#include "TemplateSelectorMenu.h"

#include "GeneralGui/EditorUiStyle.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QIcon>

TemplateSelectorMenu::TemplateSelectorMenu(QWidget *parent, int kind) : QMenu(parent), mKind(kind)
{
    const Project *project = ProjectProxyGlobal::currentProject();
    QList<PageTemplate *> available;
    for (PageTemplate *layer : project ? project->templates() : QList<PageTemplate *>()) {
        // Masters are left out, so they cannot be chosen as a page's layer here.
        if (layer->layerKind() == kind && !layer->isMasterOrMasterBottom())
            available << layer;
    }
    // The cast gives null when the current document is not a Page, for example a template; the
    // menu then offers no choices.
    auto *page = qobject_cast<Page *>(ManagerCurrentPage::instance()->currentPage());
    const PageTemplate *current = page ? (kind == 0 ? page->layer() : page->bottomLayer()) : nullptr;
    if (available.isEmpty()) {
        // This entry is not connected to anything, so choosing it only closes the menu.
        addAction(kind == 0 ? tr("No layer available") : tr("No layer bottom available"));
        return;
    }
    if (current) {
        addChoice(kind == 0 ? tr("Remove top layer") : tr("Remove layer bottom"), QString(), false);
        addSeparator();
    }
    if (!page)
        return;
    for (const PageTemplate *layer : qAsConst(available)) {
        QAction *action =
            addChoice(layer->displayName(), layer->uid(), current && current->uid() == layer->uid());
        if (layer->editorColor().isValid())
            action->setIcon(QIcon(EditorUiStyle::colorSwatch(layer->editorColor())));
    }
}

QAction *TemplateSelectorMenu::addChoice(const QString &text, const QString &uid, bool checked)
{
    QAction *action = addAction(text);
    action->setData(uid);
    action->setCheckable(true);
    // Checked before it is connected: only the user's choice applies a layer.
    action->setChecked(checked);
    connect(action, &QAction::toggled, this, &TemplateSelectorMenu::onToggled);
    return action;
}

// The new state is ignored: choosing the entry that is already checked unchecks it, and its layer
// is simply applied again. The entry is found through sender(), so this works only as a slot
// called by an action's signal.
void TemplateSelectorMenu::onToggled(bool)
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        onSelectTemplate(action->data().toString());
}

void TemplateSelectorMenu::onSelectTemplate(const QString &uid)
{
    auto *page = qobject_cast<Page *>(ManagerCurrentPage::instance()->currentPage());
    const Project *project = ProjectProxyGlobal::currentProject();
    if (!page || !project)
        return;
    // An empty uid becomes a null template, which takes the layer of this kind off the page.
    page->setLayerOfKind(mKind, uid.isEmpty() ? nullptr : project->findTemplate(uid));
    page->setModified();
    QString error;
    // A failed save is reported but does not stop the signals below, because the page in memory
    // has already changed and the views have to follow it.
    if (!page->save(&error))
        MessageBoxKalve::warning(parentWidget(), QString(), error);
    ManagerCurrentPage *pages = ManagerCurrentPage::instance();
    emit pages->currentPageTemplateChanged();
    emit pages->backgroundPropertiesChanged();
    emit pages->pageTemplateChanged();
    emit selectionDone();
}
