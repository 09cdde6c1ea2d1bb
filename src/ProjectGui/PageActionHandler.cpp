/*
 * Removes, promotes, copies and pastes pages while keeping three things in step: the project's
 * pages, the tree's items and the page folders. With a tree set, removal and promotion start from
 * its current item, whose roles give the id and the folder flag; without one, removal takes the
 * current page. Copying always takes the current page and sends it through the system clipboard as
 * serialised text. Pasting parses that text, checks and adapts the documents, then serialises them
 * again for the tree to insert.
 */
#include "PageActionHandler.h"

#include "DatasMultiPart/PageData.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/BasePageTreeWidget.h"
#include "InputValidatorUtils.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectGui/PageTreeItemRoles.h"
#include "StringUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

PageActionHandler::PageActionHandler(QObject *parent) : QObject(parent) {}

QString PageActionHandler::insertPageText()
{
    return tr("Insert a new page");
}

QString PageActionHandler::insertLayerText()
{
    return tr("Insert a new layer");
}

QString PageActionHandler::insertBottomLayerText()
{
    return tr("Insert a new bottom layer");
}

QString PageActionHandler::putAsHomePageText()
{
    return tr("Put current page as homepage");
}

void PageActionHandler::warn(const QString &text)
{
    MessageBoxKalve::warning(mTree, QString(), text, QMessageBox::Ok);
}

// A null page gives false without a message, so callers may use the page without a check of their
// own after a true result. The refusals come before the question, so the user is not asked to
// confirm a removal that would then be denied.
bool PageActionHandler::confirmPageRemoval(BasePage *page)
{
    if (!page)
        return false;
    if (auto *sitePage = qobject_cast<Page *>(page); sitePage && sitePage->isHomePage()) {
        warn(tr("Page cant be removed, isHomePage !"));
        return false;
    }
    if (auto *layer = qobject_cast<PageTemplate *>(page); layer && layer->isMasterOrMasterBottom()) {
        warn(tr("Template cant be removed, isMaster !"));
        return false;
    }
    const QString question = page->kind() == 2
                                 ? tr("Are you sure you remove this template ? Can will can't to retrieve it")
                                 : tr("Are you sure you remove this page ? Can will can't to retrieve it");
    return InputValidatorUtils::confirmDeleteElement(mTree, question, QString());
}

void PageActionHandler::del()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    // The tree pointer is a QPointer and turns null when the tree is destroyed, so this branch
    // also serves a handler that has outlived its tree.
    if (!mTree) {
        BasePage *page = ManagerCurrentPage::instance()->currentPage();
        if (confirmPageRemoval(page))
            project->removePage(page->uid());
        return;
    }
    deleteTreeItem();
}

// Expects a tree and an open project, both checked by del().
void PageActionHandler::deleteTreeItem()
{
    mTree->setFocus(Qt::OtherFocusReason);
    QTreeWidgetItem *item = mTree->currentItem();
    if (!item)
        return;
    Project *project = ProjectProxyGlobal::currentProject();
    VirtualFolderRoot *folders = mTree->virtualFolders();
    // Copied out of the item now, because the id is still needed for the folders after the item
    // has been deleted.
    const QString id = item->data(0, PageTreeItemRoles::ID).toString();
    if (!item->data(0, PageTreeItemRoles::FOLDER).toBool()) {
        // The refusals are about the page of the item being removed, which
        // is not always the current page.
        if (confirmPageRemoval(project->findBasePage(id))) {
            // The project goes first: the item and the folder entry disappear only once the
            // project has really dropped the page, so a failed removal leaves the page visible in
            // the tree.
            if (project->removePage(id)) {
                delete item;
                if (folders)
                    folders->removePage(id);
            }
            emit ManagerCurrentPage::instance()->pageTemplateChanged();
        }
        if (folders)
            folders->setModified();
        return;
    }
    // Only an empty folder gets past this point, so deleting the item cannot take page or
    // sub-folder items with it.
    if (item->childCount() > 0) {
        warn(tr("Folder cant be removed, contains children !"));
        return;
    }
    delete item;
    if (folders) {
        folders->removeFolder(id);
        folders->setModified();
    }
}

void PageActionHandler::clearPageNames(PageData *page)
{
    // The custom name is kept in two places, a plain string and the customName() object, and both
    // have to be emptied.
    page->properties().setCustomPageName(QString());
    page->properties().customName().clear();
}

void PageActionHandler::putCurrentPageAsHomePage()
{
    QTreeWidgetItem *item = mTree ? mTree->currentItem() : nullptr;
    Project *project = ProjectProxyGlobal::currentProject();
    if (!item || !project)
        return;
    // An item with a parent lies inside a folder; the homepage has to be a root-level item.
    if (item->parent()) {
        warn(tr("This page cant be turned into home page, you have to move in root before !"));
        return;
    }
    if (item->data(0, PageTreeItemRoles::FOLDER).toBool())
        return;
    // The cast gives null for a template as well as for an unknown id, so neither can become the
    // homepage.
    auto *page = qobject_cast<Page *>(project->findBasePage(item->data(0, PageTreeItemRoles::ID).toString()));
    if (!page)
        return;
    // Both pages lose their names and are written with the project, so that
    // the former homepage does not keep names the site no longer uses for it.
    for (Page *named : {project->homePage(), page}) {
        if (named) {
            clearPageNames(named->pageData());
            named->setModified();
        }
    }
    // Must follow the loop above: once the new page is set, homePage() would no longer return the
    // former one, and that page would keep its names.
    project->setHomePage(page);
    QString error;
    // A failed save is only logged. The new homepage stays set in memory, and the editor and the
    // tree are still updated.
    if (!project->save(&error))
        LOG_RECORD(LogRecord::Failure) << "Cannot save the new homepage: " << error;
    ManagerCurrentPage::instance()->setCurrentPage(page);
    mTree->updateAllItemsAccordingRoles();
}

void PageActionHandler::copy()
{
    Project *project = ProjectProxyGlobal::currentProject();
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    if (!project || !page || !page->pageData())
        return;
    // Comes before the clone, so that the copy is taken from page data that already holds the
    // scene's state.
    page->storeSceneState(GuiObjectHandler::instance()->editorScene());
    DragContainerObject container;
    container.setOrigin(project);
    container.objects().append(page->pageData()->slowClone());
    auto *mime = new QMimeData();
    mime->setData(MimeTypes::pages(), container.toString().toUtf8());
    // The clipboard takes ownership of the mime object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

bool PageActionHandler::canPaste()
{
    // The clipboard can return null, for instance when it is empty, hence the check before the
    // format is asked for.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime && mime->hasFormat(MimeTypes::pages());
}

void PageActionHandler::paste()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project || !canPaste())
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    DragContainerObject container;
    if (!container.fromUtf8(mime->data(MimeTypes::pages())))
        return;
    // Checked before the import is prepared, so documents of the wrong kind never reach that step.
    if (!acceptsKindsOf(container))
        return;
    if (!container.prepareImportMimeDatas(project))
        return;
    for (Serializable *object : container.objects()) {
        if (auto *document = dynamic_cast<BasePageData *>(object)) {
            if (auto *pageDocument = dynamic_cast<PageData *>(document)) {
                // The copy starts without the source page's custom names, meta title and meta
                // description, so that two pages do not share them.
                clearPageNames(pageDocument);
                pageDocument->properties().metaTitle().clear();
                pageDocument->properties().metaDescription().clear();
            }
            const bool isTemplate = document->kind() == BasePageData::TYPE_TEMPLATE;
            // Names are collected per document, among the pages of its own kind only; a page and a
            // template may therefore bear the same label.
            QStringList names;
            for (const BasePage *other : project->basePagesOfKind(document->kind()))
                names << other->displayName();
            // Stays an invalid colour for a page; only a template gets a marker colour, chosen
            // from those the project's templates use least.
            QColor color;
            if (isTemplate) {
                QList<QColor> used;
                for (const PageTemplate *layer : project->templates())
                    used << layer->editorColor();
                color = BasePageData::leastUsedLayerColor(used);
            }
            // A document labelled "Home" yields the candidate "Copy of Home", and copying that one
            // yields "Copy of Copy of Home". The candidate is then checked against the collected
            // names, with " (%1)" as the pattern for a numbered suffix.
            const QString candidate = QStringLiteral("Copy of %1").arg(document->label());
            document->setLabel(
                StringUtils::findNoExistantName(names, candidate, QStringLiteral(" (%1)"), QString()));
            document->setLabelColor(color);
        }
        // Applies to each object, documents or not: the clipboard content still carries the uids
        // of its source, which may well be in this same project.
        object->renewRecursiveUID();
    }
    if (mTree)
        mTree->insertPagesFromData(container.toString());
}

// Each tree holds its own kind of document: a page pasted among the
// templates would be listed there while the project keeps it as a page, and
// a template pasted among the pages would be filed in the page folders too.
bool PageActionHandler::acceptsKindsOf(DragContainerObject &container)
{
    // Without a tree there is no kind to compare with, so everything is accepted.
    if (!mTree)
        return true;
    const int kind = mTree->role() == BasePageTreeWidget::ROLE_TEMPLATES ? BasePageData::TYPE_TEMPLATE
                                                                         : BasePageData::TYPE_PAGE;
    for (const Serializable *object : container.objects()) {
        const auto *document = dynamic_cast<const BasePageData *>(object);
        // Objects that are not page documents are passed over. A single document of the other kind
        // refuses the whole paste, including those that would fit.
        if (!document || document->kind() == kind)
            continue;
        warn(kind == BasePageData::TYPE_TEMPLATE ? tr("A page cannot be pasted among the templates.")
                                                 : tr("A template cannot be pasted among the pages."));
        return false;
    }
    return true;
}

// Goes through the system clipboard, so the copied page replaces what the user had there, and the
// kind check and relabelling of paste() apply as well.
void PageActionHandler::duplicate()
{
    copy();
    paste();
}
