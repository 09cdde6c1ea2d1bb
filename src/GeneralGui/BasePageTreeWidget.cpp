/*
 * Shows the project's pages or templates as tree items and turns the user's actions on them into
 * changes of the project. An item carries only an id and display data, so each operation looks the
 * page or folder up again in the current project. Creation goes through serialized text:
 * createPageOrTemplate() fills a container, insertPagesFromData() adds its content to project and
 * tree, and renameCreated() opens the name editor. The typed name comes back through edit() and
 * commitData(), whose signal makes the connected trees refill their page items.
 */
#include "BasePageTreeWidget.h"

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EventUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/PageTreeWidgetItem.h"
#include "GeneralGui/ResourcesPagesTreeViewDelegate.h"
#include "GeneralGui/StylizedHeaderView.h"
#include "LocalisationTools.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectGui/PageActionHandler.h"
#include "ProjectGui/PageTreeItemRoles.h"
#include "StringUtils.h"
#include "WidgetUtils.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// Counted after the white space has been simplified, so surplus blanks do not use up the limit.
constexpr int MAX_NAME_LENGTH = 64;
// mimeData() writes this property and dragSourceOf() reads it back.
const char *const DRAG_SOURCE_PROPERTY = "pageTreeDragSource";
// Carries the colour name from the actions of colorMenu() to onChangeColorTemplate(), which finds
// it on its sender.
const char *const COLOR_PROPERTY = "col";

QBrush gradientBrush(const QColor &top, const QColor &bottom)
{
    // The gradient spans 20 pixels and then starts again, so it needs no knowledge of the height
    // painted: y = 25 gets the colour of y = 5.
    QLinearGradient gradient(0, 0, 0, 20);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return QBrush(gradient);
}

} // namespace

BasePageTreeWidget::BasePageTreeWidget(QWidget *parent, int role) : QTreeWidget(parent), mRole(role)
{
    // Only the pages tree has folders. Elsewhere a null mFolderRoot is what makes the folder steps
    // fall away for templates.
    if (role == ROLE_PAGES)
        mFolderRoot = new VirtualFolderRoot(this);
    setColumnCount(1);
    setIconSize(QSize(32, 32));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is not among the edit triggers, since it is reported through doubleClic()
    // instead.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setFrameShape(QFrame::NoFrame);
    applyColors();

    setItemDelegate(new ResourcesPagesTreeViewDelegate(this));
    mHeader = new StylizedHeaderView(role == ROLE_PAGES ? tr("Pages") : tr("Templates"), this);
    setHeader(mHeader);
    setSortingEnabled(true);

    // The handler and the header must both exist before createActions(), which connects actions to
    // the one and adds buttons to the other.
    mActionHandler = new PageActionHandler(this);
    mActionHandler->setTree(this);
    createActions();

    connect(this, &QTreeWidget::itemExpanded, this, &BasePageTreeWidget::updateTreeViewHorizontalScrollbar);
    connect(this, &QTreeWidget::itemCollapsed, this, &BasePageTreeWidget::updateTreeViewHorizontalScrollbar);
    // Each change of an item's data sizes the column again, which is why
    // updateAllItemsAccordingRoles() blocks the tree's signals while it refills.
    connect(this, &QTreeWidget::itemChanged, this, &BasePageTreeWidget::updateTreeViewHorizontalScrollbar);
    // A page renamed anywhere (in either tree, in the page settings) shows
    // its new name in both trees at once.
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::pageEditorNameChanged, this,
            &BasePageTreeWidget::updateAllItemsAccordingRoles);
}

void BasePageTreeWidget::applyColors()
{
    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setBrush(group, QPalette::Highlight, gradientBrush(QColor("#6aaaf8"), QColor("#2873d5")));
    // Replaces the blue that the loop has just set for the inactive group, so it has to come after
    // it: a tree without the focus shows its selection in grey.
    colors.setBrush(QPalette::Inactive, QPalette::Highlight, gradientBrush(Qt::gray, Qt::darkGray));
    colors.setColor(QPalette::Base, QColor("#3e3e40"));
    colors.setColor(QPalette::Text, Qt::white);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    colors.setColor(QPalette::Light, QColor("#535456"));
    colors.setColor(QPalette::Dark, QColor("#535456"));
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
}

void BasePageTreeWidget::createActions()
{
    const bool pages = mRole == ROLE_PAGES;
    mRenameAction = new QAction(LocalisationTools::trQtMessages(22), this);
    mDeleteAction = new QAction(LocalisationTools::trQtMessages(9), this);
    mNewFolderAction = new QAction(LocalisationTools::trQtMessages(24), this);
    mNewItemAction =
        new QAction(pages ? PageActionHandler::insertPageText() : PageActionHandler::insertLayerText(), this);
    mNewBottomLayerAction = new QAction(PageActionHandler::insertBottomLayerText(), this);
    mCopyAction = new QAction(LocalisationTools::trQtMessages(11), this);
    mPasteAction = new QAction(LocalisationTools::trQtMessages(12), this);
    mDuplicateAction = new QAction(LocalisationTools::trQtMessages(26), this);
    mHomePageAction = new QAction(PageActionHandler::putAsHomePageText(), this);

    connect(mNewItemAction, &QAction::triggered, this, &BasePageTreeWidget::onCreateNewPage);
    connect(mNewBottomLayerAction, &QAction::triggered, this, &BasePageTreeWidget::onCreateNewFooter);
    connect(mRenameAction, &QAction::triggered, this, &BasePageTreeWidget::onRenameCurrent);
    connect(mNewFolderAction, &QAction::triggered, this, &BasePageTreeWidget::onCreateNewFolder);
    connect(mDeleteAction, &QAction::triggered, mActionHandler, &PageActionHandler::del);
    connect(mHomePageAction, &QAction::triggered, mActionHandler,
            &PageActionHandler::putCurrentPageAsHomePage);
    connect(mCopyAction, &QAction::triggered, mActionHandler, &PageActionHandler::copy);
    connect(mPasteAction, &QAction::triggered, mActionHandler, &PageActionHandler::paste);
    connect(mDuplicateAction, &QAction::triggered, mActionHandler, &PageActionHandler::duplicate);

    if (pages) {
        mHeader->addActionButton(mNewItemAction, QStringLiteral(":/page_ctrl/new_page.png"));
    } else {
        mHeader->addActionButton(mNewItemAction, QStringLiteral(":/page_ctrl/new_layer.png"));
        mHeader->addActionButton(mNewBottomLayerAction, QStringLiteral(":/page_ctrl/new_layer_footer.png"));
    }
    auto *advanced = new QAction(this);
    advanced->setToolTip(tr("Tooltip advanced actions on pages"));
    connect(advanced, &QAction::triggered, this, &BasePageTreeWidget::execContextMenu);
    mHeader->addActionButton(advanced, QStringLiteral(":/page_ctrl/action_extend.png"));
}

void BasePageTreeWidget::clearSilently()
{
    // This silences the tree's own signals only. Its model is a separate object and still tells
    // the view that the items are gone.
    const QSignalBlocker quiet(this);
    clear();
}

QString BasePageTreeWidget::currentPageUid() const
{
    const QTreeWidgetItem *item = currentItem();
    return item && !PageTreeWidgetItem::isFolder(item) ? item->data(0, PageTreeItemRoles::ID).toString()
                                                       : QString();
}

void BasePageTreeWidget::selectPage(const QString &uid)
{
    // When no item has the uid, the current item stays as it was.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (!PageTreeWidgetItem::isFolder(*it) && (*it)->data(0, PageTreeItemRoles::ID).toString() == uid) {
            setCurrentItem(*it);
            return;
        }
    }
}

void BasePageTreeWidget::setSelectorMode(bool selectorMode)
{
    // Items already in the tree are not refilled here; the new mode reaches them at the next
    // fillPage(), for instance through updateAllItemsAccordingRoles().
    mSelectorMode = selectorMode;
    mHeader->setButtonsHidden(selectorMode);
}

void BasePageTreeWidget::updateAllItemsAccordingRoles()
{
    // With sorting on, a changed name could move its item during the walk, and the iterator might
    // then skip items or meet them twice. Switching it on again sorts the finished tree.
    setSortingEnabled(false);
    {
        // Each role set would size the column again: it is sized once, after every item.
        const QSignalBlocker blocker(this);
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            if (!PageTreeWidgetItem::isFolder(*it))
                PageTreeWidgetItem::fillPage(*it, (*it)->data(0, PageTreeItemRoles::ID).toString(),
                                             mSelectorMode);
        }
    }
    setSortingEnabled(true);
    // The itemChanged signals that normally lead here were blocked above, so the column is sized
    // by hand.
    updateTreeViewHorizontalScrollbar();
}

void BasePageTreeWidget::updateTreeViewHorizontalScrollbar()
{
    resizeColumnToContents(0);
}

QTreeWidgetItem *BasePageTreeWidget::targetFolderItem() const
{
    QTreeWidgetItem *item = currentItem();
    if (PageTreeWidgetItem::isFolder(item))
        return item;
    // For a page in folder B, itself inside folder A, this gives B. An ancestor folder with an
    // empty id is passed over and the search goes on upwards.
    for (QTreeWidgetItem *parent = item ? item->parent() : nullptr; parent; parent = parent->parent()) {
        if (PageTreeWidgetItem::isFolder(parent) &&
            !parent->data(0, PageTreeItemRoles::ID).toString().isEmpty())
            return parent;
    }
    return nullptr;
}

void BasePageTreeWidget::reportSaveFailure(const QString &error)
{
    MessageBoxKalve::warning(this, QString(), error);
}

void BasePageTreeWidget::saveProject()
{
    Project *project = ProjectProxyGlobal::currentProject();
    QString error;
    if (project && !project->save(&error)) {
        project->setMarkedAsModified();
        reportSaveFailure(error);
    }
}

// Every object is turned back into text and handed to the project, which makes its own page from
// it. The uid for the folder tree and the item is therefore read from the page returned, not from
// the container.
QTreeWidgetItem *BasePageTreeWidget::insertPagesFromData(const QString &xml)
{
    DragContainerObject container;
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project || !container.fromString(xml))
        return nullptr;
    QTreeWidgetItem *inserted = nullptr;
    // Settled once, before the loop makes each new item current, so all the pages of one container
    // go to the same folder. Null stands for the top level and gives an empty folder id.
    QTreeWidgetItem *target = targetFolderItem();
    const QString folderId = target ? target->data(0, PageTreeItemRoles::ID).toString() : QString();
    for (Serializable *object : container.objects()) {
        // A container may hold other kinds of objects; they are skipped, as are pages the project
        // does not accept.
        if (!dynamic_cast<BasePageData *>(object))
            continue;
        BasePage *page = project->insertPageFromXml(object->toString());
        if (!page)
            continue;
        if (mFolderRoot) {
            // The folder has to be chosen first, because addPage() is given only the uid and no
            // destination.
            mFolderRoot->setCurrentFolderId(folderId);
            mFolderRoot->addPage(page->uid());
        }
        auto *item = new PageTreeWidgetItem();
        // Filled before it joins the tree, so that setting its data does not emit itemChanged for
        // every role.
        PageTreeWidgetItem::fillPage(item, page->uid(), mSelectorMode);
        if (target)
            target->addChild(item);
        else
            addTopLevelItem(item);
        setCurrentItem(item);
        inserted = item;
    }
    if (mFolderRoot)
        mFolderRoot->setModified();
    updateTreeViewHorizontalScrollbar();
    return inserted;
}

void BasePageTreeWidget::onCreateNewPage()
{
    createPageOrTemplate(false);
}

void BasePageTreeWidget::onCreateNewFooter()
{
    createPageOrTemplate(true);
}

void BasePageTreeWidget::createPageOrTemplate(bool bottomLayer)
{
    const Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    // The names come from basePages(), while the colours below come from the templates alone,
    // since only a new template is given a colour.
    QStringList names;
    for (const BasePage *page : project->basePages())
        names << page->displayName();
    QList<QColor> colors;
    for (const PageTemplate *layer : project->templates())
        colors << layer->editorColor();

    std::unique_ptr<BasePageData> document;
    QString base;
    // The role decides what is made; bottomLayer counts only in the templates tree and is ignored
    // for a page.
    if (mRole == ROLE_PAGES) {
        document = std::make_unique<PageData>();
        base = tr("New page");
    } else {
        auto layer = std::make_unique<PageTemplateData>();
        layer->setLayerKind(bottomLayer ? PageTemplateData::LAYER_BOTTOM : PageTemplateData::LAYER_TOP);
        layer->setLabelColor(BasePageData::leastUsedLayerColor(colors));
        document = std::move(layer);
        base = bottomLayer ? tr("New template bottom") : tr("New template top");
    }
    document->setLabel(StringUtils::findNoExistantName(names, base, QStringLiteral(" (%1)")));
    DragContainerObject container;
    // The unique_ptr gives the document up here, so from this point only the container holds it.
    // The tree then receives it as text, like any other insertion.
    container.append(document.release());
    renameCreated(insertPagesFromData(container.toString()));
}

void BasePageTreeWidget::renameCreated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    scrollToItem(item);
    // onRenameCurrent() edits the current item, not the one passed in. It works because
    // insertPagesFromData() and onCreateNewFolder() both make their new item current first.
    onRenameCurrent();
}

void BasePageTreeWidget::onCreateNewFolder()
{
    if (!mFolderRoot || !mFolderRoot->root())
        return;
    QString base = tr("New Folder");
    // Ampersands are escaped before slashes. The other way round, the ampersand within the slash's
    // own escape would be escaped a second time.
    base.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('/'), QStringLiteral("&#47;"));
    QTreeWidgetItem *parent = targetFolderItem();
    // Only folders directly under the same parent are compared: a page, or a folder elsewhere in
    // the tree, may bear the same name.
    QStringList names;
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *child = parent ? parent->child(i) : topLevelItem(i);
        if (PageTreeWidgetItem::isFolder(child))
            names << child->text(0);
    }
    // addFolder() takes no parent, so the folder that is to hold the new one is set beforehand; an
    // empty id means the top level.
    mFolderRoot->setCurrentFolderId(parent ? parent->data(0, PageTreeItemRoles::ID).toString() : QString());
    const QString id =
        mFolderRoot->addFolder(StringUtils::findNoExistantName(names, base, QStringLiteral("(%1)")));
    const VirtualFolderItem *folder = mFolderRoot->findFolder(id);
    if (!folder)
        return;
    auto *item = new PageTreeWidgetItem();
    PageTreeWidgetItem::fillFolder(item, *folder, mSelectorMode);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    setCurrentItem(item);
    mFolderRoot->setModified();
    // Saved before the name editor opens, so the folder is kept under its default name even if the
    // user cancels the renaming.
    saveProject();
    updateTreeViewHorizontalScrollbar();
    renameCreated(item);
}

void BasePageTreeWidget::onRenameCurrent()
{
    if (!currentItem())
        return;
    // The request may come from a header button or a menu, so the tree takes the keyboard before
    // the editor opens.
    setFocus(Qt::OtherFocusReason);
    editItem(currentItem(), 0);
}

bool BasePageTreeWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool editing = QTreeWidget::edit(index, trigger, event);
    // A refused attempt leaves the former index alone. The index is persistent: it follows its
    // item when sorting moves the row, and becomes invalid if the item is removed.
    if (editing)
        mEdited = index;
    return editing;
}

void BasePageTreeWidget::commitData(QWidget *editor)
{
    QTreeWidgetItem *item = itemFromIndex(mEdited);
    // Read before the base class writes the editor's raw text into the item, because a refused
    // name has to be put back.
    const QString former = item ? item->text(0) : QString();
    QTreeWidget::commitData(editor);
    // The text is cleaned before it is tested: "  My   page " becomes "My page", and a name of
    // blanks alone becomes empty and restores the former one.
    const QString name = editor->property("text").toString().simplified().left(MAX_NAME_LENGTH);
    Project *project = ProjectProxyGlobal::currentProject();
    if (item && (name.isEmpty() || !project))
        item->setText(0, former);
    if (item && !name.isEmpty() && project) {
        const QString id = item->data(0, PageTreeItemRoles::ID).toString();
        if (PageTreeWidgetItem::isFolder(item)) {
            if (mFolderRoot)
                mFolderRoot->renameFolder(id, name);
        } else if (BasePage *page = project->findBasePage(id)) {
            page->setLabel(name);
            QString error;
            if (!page->save(&error))
                reportSaveFailure(error);
        }
        // Replaces the raw text with the cleaned name. A folder depends on this line, as the
        // refresh set off by the signal below refills pages and templates only.
        item->setText(0, name);
        item->setToolTip(0, WidgetUtils::plainToolTip(name));
    }
    emit GuiEditorSignalConnector::instance()->pageEditorNameChanged();
}

// The actions belong to the tree and the menu merely shows them, so deleting the menu leaves them
// intact for the header and the next menu.
QMenu *BasePageTreeWidget::buildContextMenu()
{
    auto *menu = new QMenu(this);
    const QTreeWidgetItem *item = currentItem();
    const bool pages = mRole == ROLE_PAGES;
    menu->addAction(mNewItemAction);
    if (!pages)
        menu->addAction(mNewBottomLayerAction);
    if (item) {
        menu->addAction(mRenameAction);
        menu->addAction(mDeleteAction);
    }
    if (pages)
        menu->addAction(mNewFolderAction);
    if (!PageTreeWidgetItem::isFolder(item)) {
        // The current home page is not offered this action again. Its menu holds new page, rename,
        // delete, new folder, then copy, paste and duplicate.
        if (pages && !(item && item->data(0, PageTreeItemRoles::HOME_PAGE).toBool())) {
            // Without a current page there is nothing to make the home page.
            mHomePageAction->setEnabled(item != nullptr);
            menu->addAction(mHomePageAction);
        }
        if (item) {
            menu->addSeparator();
            menu->addAction(mCopyAction);
            mPasteAction->setEnabled(PageActionHandler::canPaste());
            menu->addAction(mPasteAction);
            menu->addAction(mDuplicateAction);
        }
    }
    // The two master layers, top and bottom, get no colour menu.
    if (!pages && item && !item->data(0, PageTreeItemRoles::MASTER).toBool() &&
        !item->data(0, PageTreeItemRoles::MASTER_BOTTOM).toBool()) {
        menu->addSeparator();
        menu->addMenu(colorMenu(menu));
    }
    return menu;
}

QMenu *BasePageTreeWidget::colorMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("Choose template color"), parent);
    for (const QColor &color : EditorUiStyle::standardColors()) {
        QAction *action = menu->addAction(QIcon(EditorUiStyle::colorSwatch(color)),
                                          QStringLiteral(" ") + color.name().toUpper());
        action->setProperty(COLOR_PROPERTY, color.name());
        connect(action, &QAction::triggered, this, &BasePageTreeWidget::onChangeColorTemplate);
    }
    return menu;
}

void BasePageTreeWidget::execContextMenu()
{
    // Deletes the menu as soon as it closes instead of leaving it to its parent, the tree. The
    // slot of the chosen action runs within exec(), while a colour action is still there to be
    // read as sender.
    std::unique_ptr<QMenu> menu(buildContextMenu());
    menu->exec(QCursor::pos());
}

void BasePageTreeWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted in selector mode too, so that the event does not go on to the parent widget and
    // open a menu there.
    event->accept();
    if (!mSelectorMode)
        execContextMenu();
}

void BasePageTreeWidget::onChangeColorTemplate()
{
    // Without a sender carrying the colour property the text is empty and nothing is changed. The
    // id of a page or folder likewise ends at the template search below.
    const QString color = sender() ? sender()->property(COLOR_PROPERTY).toString() : QString();
    const Project *project = ProjectProxyGlobal::currentProject();
    const QTreeWidgetItem *item = currentItem();
    if (color.isEmpty() || !project || !item)
        return;
    PageTemplate *layer = project->findTemplate(item->data(0, PageTreeItemRoles::ID).toString());
    if (!layer)
        return;
    layer->setEditorColor(QColor(color));
    // Written at once; kept modified when the write fails, so that the project's next save tries again.
    layer->setModified();
    QString error;
    if (!layer->save(&error))
        reportSaveFailure(error);
    // Sent even when the write failed, because the layer already has its new colour in memory.
    emit ManagerCurrentPage::instance()->pageTemplateChanged();
    updateAllItemsAccordingRoles();
}

bool BasePageTreeWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        EventUtils::match_KeyDelete(static_cast<QKeyEvent *>(event))) {
        // Accepting only claims the key. Qt then delivers it as an ordinary key press, and
        // keyPressEvent() does the deleting.
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void BasePageTreeWidget::keyPressEvent(QKeyEvent *event)
{
    if (EventUtils::match_KeyDelete(event) && !mSelectorMode)
        mActionHandler->del();
    QTreeWidget::keyPressEvent(event);
}

void BasePageTreeWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    // A folder sends no signal; a double click on it has only the effect the base class gives it.
    if (currentItem() && !PageTreeWidgetItem::isFolder(currentItem()))
        emit doubleClic();
}

QMimeData *BasePageTreeWidget::mimeData(const QList<QTreeWidgetItem *> items) const
{
    QMimeData *data = QTreeWidget::mimeData(items);
    // The guarded pointer turns null if the tree is destroyed before the drop. The cast is needed
    // because this override is const while the receiver gets a tree it may change.
    if (data)
        data->setProperty(DRAG_SOURCE_PROPERTY, QVariant::fromValue(QPointer<BasePageTreeWidget>(
                                                    const_cast<BasePageTreeWidget *>(this))));
    return data;
}

// Gives null for data without the property, such as a drag from another program, so callers have
// to test the result.
BasePageTreeWidget *BasePageTreeWidget::dragSourceOf(const QMimeData *data)
{
    return data ? data->property(DRAG_SOURCE_PROPERTY).value<QPointer<BasePageTreeWidget>>().data() : nullptr;
}
