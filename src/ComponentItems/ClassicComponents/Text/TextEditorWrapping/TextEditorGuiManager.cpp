/*
 * Runs an edition from opening to storage: startEdition loads the zone's HTML into the editor and
 * lays it over the zone, and saveAndClose writes changed HTML back and shows the zone again. The
 * zone is held by uid and looked up in the scene when needed. Two flags steer the flow: mEditing
 * says that an edition is open, and mModified, set by the first change, decides whether closing
 * stores anything. The signals sent before a selection, screen, language, page or project change
 * all end in saveAndClose, which can be called repeatedly.
 */
#include "TextEditorGuiManager.h"

#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

TextEditorGuiManager *TextEditorGuiManager::instance()
{
    // The application object owns the manager. The guarded pointer goes null when the manager is
    // deleted with it, where a plain static pointer would dangle.
    static QPointer<TextEditorGuiManager> manager;
    if (!manager)
        manager = new TextEditorGuiManager(QCoreApplication::instance());
    return manager;
}

TextEditorGuiManager::TextEditorGuiManager(QObject *parent) : QObject(parent) {}

TextComponentEditor *TextEditorGuiManager::editor() const
{
    return mEditor;
}

TextComponentToolbar *TextEditorGuiManager::toolbar() const
{
    return mToolbar;
}

View *TextEditorGuiManager::view() const
{
    return mView;
}

void TextEditorGuiManager::init(View *view)
{
    if (!view)
        return;
    mView = view;
    mScene = view->editorScene();
    mEditing = false;
    mModified = false;

    // Child of the viewport, so it is placed in the viewport's coordinates, the same that
    // mapFromScene gives, and is deleted with the view.
    mEditor = new TextComponentEditor(view->viewport());
    mEditor->hide();
    // Plain connections suffice here: the editor is new at each call, so nothing can be connected
    // twice.
    connect(mEditor, &TextComponentEditor::contentWebEditorChanged, this,
            &TextEditorGuiManager::contentTextEditChanged);
    connect(mEditor, &TextComponentEditor::tmceInit, this, &TextEditorGuiManager::onTmceInit);

    mToolbar = new TextComponentToolbar(view->viewport());
    mToolbar->setEditor(mEditor);
    mToolbar->hide();

    // Unique connections: every view's constructor calls init.
    const auto unique = Qt::UniqueConnection;
    connect(this, &TextEditorGuiManager::contentTextEditChanged, this,
            &TextEditorGuiManager::onContentTextEditChange, unique);
    GuiEditorSignalConnector *relay = GuiEditorSignalConnector::instance();
    // The signals sent before a change are needed: saveAndClose reads the language and the screen
    // from the item's page context, and after the change the text would be stored under the wrong
    // ones.
    connect(relay, &GuiEditorSignalConnector::selectionSceneAboutToChange, this,
            &TextEditorGuiManager::onSelectionSceneAboutToChange, unique);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenAboutToChange, this,
            &TextEditorGuiManager::onScreenAboutToChange, unique);
    connect(LanguageManager::instance(), &LanguageManager::langAboutToChange, this,
            &TextEditorGuiManager::onLangAboutToChange, unique);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this,
            &TextEditorGuiManager::onProjectLoaded, unique);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &TextEditorGuiManager::onProjectClose, unique);
    connect(relay, &GuiEditorSignalConnector::requestReloadCssStyles, this,
            &TextEditorGuiManager::onReloadCssStyles, unique);
    connect(ManagerCurrentPage::instance(), &ManagerCurrentPage::currentPageAboutToBeSaved, this,
            &TextEditorGuiManager::onCurrentPageAboutToBeSaved, unique);
}

PageItem *TextEditorGuiManager::editedItem() const
{
    if (!mScene || mItemUid.isEmpty())
        return nullptr;
    // Looked up anew each time, so an item that has left the scene gives null and no stale
    // pointer.
    return dynamic_cast<PageItem *>(mScene->findItemByUid(mItemUid));
}

DataItemBase *TextEditorGuiManager::itemData() const
{
    PageItem *item = editedItem();
    return item ? item->dataItemBase() : nullptr;
}

void TextEditorGuiManager::startEdition()
{
    PageItem *item = editedItem();
    // An open edition is never loaded again: what was typed would be lost.
    if (mEditing || !item || !mEditor || !mToolbar || !dynamic_cast<DataItemText *>(item->dataItemBase()))
        return;
    handOverFonts();
    // Loaded while mEditing is still false, so that change signals raised during the loading are
    // ignored and do not mark the edition as changed.
    loadItem(item);
    mToolbar->showCleared();
    mModified = false;
    mEditing = true;
    emit stateEditionChanged(true);
    mEditor->show();
    mEditor->raise();
    mEditor->setFocus(Qt::OtherFocusReason);
    // The editor is transparent: the zone's own drawing would show through behind the edited text.
    if (item->contentItem())
        item->contentItem()->setVisible(false);
}

void TextEditorGuiManager::loadItem(PageItem *item)
{
    auto *text = dynamic_cast<DataItemText *>(item->dataItemBase());
    if (!text)
        return;
    LangKey key = item->pageContext().langKey();
    const ScreenResponsive screen = item->pageContext().screenKey().screen();
    DataMultiLingualText *record = text->multilingualText(key);
    // A zone without a record for this language opens empty.
    mEditor->loadEditionHtml(record ? record->writableHtmlForScreen(screen) : QString());

    QRectF rect = item->rect();
    // The item's position is its centre. A rectangle of 200 by 100 at position (300, 150) gets its
    // top left corner at (200, 100); at zoom 1.5 the editor then measures 300 by 150 pixels.
    rect.moveCenter(item->pos());
    const QPoint topLeft = rect.topLeft().toPoint();
    QGraphicsView *first = mScene->firstView();
    const double zoom = first ? first->transform().m11() : 1.0;
    const QSize size = rect.size().toSize();
    mEditor->move(mView->mapFromScene(topLeft));
    mEditor->resize(qRound(size.width() * zoom), qRound(size.height() * zoom));
    // The widget's size alone would leave the text at its normal scale; the page needs the same
    // zoom for its lines to break as in the zone.
    mEditor->setZoomFactor(zoom);
}

void TextEditorGuiManager::saveAndClose()
{
    if (!mScene)
        return;
    PageItem *item = editedItem();
    if (item) {
        auto *text = dynamic_cast<DataItemText *>(item->dataItemBase());
        // An edition opened and closed without a change writes nothing, so the zone's stored HTML
        // stays as it was.
        if (mEditing && mModified && text && mEditor) {
            LangKey key = item->pageContext().langKey();
            if (DataMultiLingualText *record = text->multilingualText(key)) {
                const QString html = mEditor->toHTML();
                record->setHtmlFromEditor(item->pageContext().screenKey().screen(), html);
                ComponentRefreshContext refresh;
                refresh.refresh = false;
                if (WebViewCompProxyHandler *proxy = mScene->webViewProxy())
                    proxy->modifyComps(item, refresh);
                // Sent while isEditing() is still true; the closing follows below.
                emit contentEditionSaved();
            }
        }
        if (item->contentItem())
            item->contentItem()->setVisible(true);
    }
    // Remembered because the flag is cleared before the signal goes out: listeners then find the
    // edition closed, and a call with no open edition sends no signal.
    const bool wasEditing = mEditing;
    if (mToolbar)
        mToolbar->hide();
    mEditing = false;
    if (mEditor)
        mEditor->hide();
    if (wasEditing)
        emit stateEditionChanged(false);
}

void TextEditorGuiManager::onScreenAboutToChange()
{
    saveAndClose();
}

void TextEditorGuiManager::onLangAboutToChange()
{
    saveAndClose();
}

void TextEditorGuiManager::onSelectionSceneAboutToChange()
{
    saveAndClose();
}

void TextEditorGuiManager::onCurrentPageAboutToBeSaved()
{
    // Runs before the page is written, so that the text still open in the editor is part of what
    // is saved.
    saveAndClose();
}

void TextEditorGuiManager::onContentTextEditChange()
{
    // Only the first change of an edition has work to do; later ones return here, as do signals
    // that come while no edition is open.
    if (!mEditing || mModified)
        return;
    if (mScene)
        mScene->setFlagModified(true);
    mModified = true;
}

void TextEditorGuiManager::onProjectLoaded()
{
    handOverFonts();
}

void TextEditorGuiManager::onProjectClose()
{
    // The uid is cleared second: without it the item would not be found and the text would be
    // lost.
    saveAndClose();
    mItemUid.clear();
}

void TextEditorGuiManager::onTmceInit()
{
    // The JavaScript editor can report itself ready after the edition was closed again; a click is
    // then no longer wanted.
    if (mEditing)
        simulateClick();
}

void TextEditorGuiManager::simulateClick()
{
    if (!mEditor)
        return;
    // The click places the caret under the mouse, where the user opened the text. With the mouse
    // outside the editor it goes to the top left corner.
    QPoint point = mEditor->mapFromGlobal(QCursor::pos());
    if (!mEditor->rect().contains(point))
        point = QPoint(0, 0);
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mEditor, &press);
    // The buttons still held are none here: Qt leaves the released button out of that state.
    QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mEditor, &release);
}

void TextEditorGuiManager::onReloadCssStyles()
{
    if (!mEditing || !mEditor)
        return;
    mEditor->reloadCurrentCss();
    // Reloaded styles count as a change, so closing stores the text even when nothing was typed.
    onContentTextEditChange();
}

void TextEditorGuiManager::handOverFonts()
{
    if (Project *project = ProjectProxyGlobal::currentProject())
        ProjectTextFonts::handOverToFontManager(project->projectData().smtWebfonts());
}
