#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DataItemBase;
class PageItem;
class Scene;
class TextComponentEditor;
class TextComponentToolbar;
class View;

// Drives the in-place edition of classic text zones over the page view:
// owns (through the view's viewport) the one in-place editor and its tool
// bar, lays the editor exactly over the edited zone at the view's zoom,
// and stores the edited HTML back into the zone before anything could make
// the edition stale (a selection, screen or language change, a page save,
// a resize of the view, the project's closing). Process-wide, child of the
// application object, created on first use; the view, editor and tool bar
// are guarded, so a view that goes away leaves the manager without them.
class TextEditorGuiManager : public QObject
{
    Q_OBJECT
public:
    static TextEditorGuiManager *instance();

    // Called once by the view's constructor: creates the editor and the
    // tool bar in the view's viewport and follows the editing context.
    void init(View *view);
    bool isEditing() const { return mEditing; }
    bool isModified() const { return mModified; }
    QString itemUid() const { return mItemUid; }
    // The classic text the text tab shows; the next edition opens on it.
    void setItemUid(const QString &uid) { mItemUid = uid; }
    // The data of the item of the held uid in the view's scene; null when
    // the scene has none.
    DataItemBase *itemData() const;
    // Null while there is none.
    TextComponentEditor *editor() const;
    TextComponentToolbar *toolbar() const;
    View *view() const;

    // Opens the edition of the item of the held uid, when the scene has it.
    void startEdition();
    // Stores an open, changed edition into its zone and closes it.
    void saveAndClose();

signals:
    void contentTextEditChanged();
    void stateEditionChanged(bool editing);
    void contentEditionSaved();

public slots:
    void onScreenAboutToChange();
    void onLangAboutToChange();
    void onSelectionSceneAboutToChange();
    void onCurrentPageAboutToBeSaved();
    void onContentTextEditChange();
    void onProjectLoaded();
    // Closes the edition and forgets its zone, which goes with its project.
    void onProjectClose();
    void onTmceInit();
    void simulateClick();
    void onReloadCssStyles();

private:
    explicit TextEditorGuiManager(QObject *parent);

    PageItem *editedItem() const;
    void loadItem(PageItem *item);
    void handOverFonts();

    QPointer<View> mView;
    QPointer<Scene> mScene;
    QPointer<TextComponentEditor> mEditor;
    QPointer<TextComponentToolbar> mToolbar;
    QString mItemUid;
    bool mModified = false;
    bool mEditing = false;
};
