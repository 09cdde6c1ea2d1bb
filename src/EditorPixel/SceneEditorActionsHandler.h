#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

class ChangeDispositionComponentHandler;
class GraphicsItemEditor;
class PageItem;
class QKeyEvent;
class Scene;

// The edit actions on the scene's selection: grouping, anchoring to the page
// bottom, isolation, locking, hiding per screen and per language, the
// clipboard, selecting all or nothing, stacking and the keyboard nudge. Each
// change of the page goes through undo commands; actions pushing several
// commands group them in one macro. Child of the scene; owns the alignment
// handler.
//
// The static filters return the items of a selection an action would act
// on, in selection order; menus enable an entry exactly when its filter
// returns something.
class SceneEditorActionsHandler : public QObject
{
    Q_OBJECT
public:
    explicit SceneEditorActionsHandler(Scene *scene);
    ~SceneEditorActionsHandler() override;

    Scene *scene() const { return mScene; }
    ChangeDispositionComponentHandler *dispositionHandler() const { return mDispositionHandler.get(); }

    // Moves the editable selection by offset, kept inside the page, as one
    // move that merges with the previous nudge of the same items.
    void moveSelectionBy(const QPoint &offset);

    // Items that can form one new group: the editable page items, when they
    // hold at most one group and not only members of it.
    static QList<GraphicsItemEditor *> attachableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> detachableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> bottomAnchorableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> bottomDetachableItems(const QList<GraphicsItemEditor *> &items);
    // When isolation is off: the selected members of the first group met,
    // or every selected page item when none is grouped.
    static QList<GraphicsItemEditor *> isolatableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> lockableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> unlockableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> deletableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> copyableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> duplicableItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsVisibleOnScreen(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsHiddenOnScreen(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsVisibleInLanguage(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsHiddenInLanguage(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> screenVisibilityItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> languageVisibilityItems(const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsAboveLowestZ(Scene *scene,
                                                         const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemsBelowHighestZ(Scene *scene,
                                                          const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemWithLowerOverlap(Scene *scene,
                                                            const QList<GraphicsItemEditor *> &items);
    static QList<GraphicsItemEditor *> itemWithHigherOverlap(Scene *scene,
                                                             const QList<GraphicsItemEditor *> &items);

    // The clipboard holds text or components.
    static bool canPaste();
    // Some shown component that a selection takes is not selected yet.
    static bool canSelectAll(Scene *scene);
    static bool canUnselectAll(Scene *scene);

public slots:
    void attachSelectedElements();
    void detachSelectedElements();
    void attachToPageBottomSelectedElements();
    void detachFromPageBottomSelectedElements();
    void isolateSelectedElements();
    void closeIsolation();
    void lockElements();
    void unlockElements();
    void hideElements();
    void showElements();
    void hideElementsInCurrentLang();
    void showElementsInCurrentLang();
    void cutSelectedElements();
    void copySelectedElements();
    void pasteElements();
    void deleteSelectedElements();
    void duplicateSelectedElements();
    void selectAllElements();
    void unselectAllElements();
    void bringFront();
    void bringBack();
    void bringDown();
    void bringUp();
    // The copy and apply of component properties, for the scene's selection.
    void copyPropertiesOfSelectedComponent();
    void applyPropertiesInSelectedComponent();

private:
    QList<GraphicsItemEditor *> selection() const;
    // The page items among items that pass the test, in order.
    static QList<GraphicsItemEditor *> pageItemsWhere(const QList<GraphicsItemEditor *> &items,
                                                      bool (*test)(const PageItem *));
    // The current page's items among items whose flag has the wanted value.
    static QList<GraphicsItemEditor *> currentPageItemsWith(const QList<GraphicsItemEditor *> &items,
                                                            bool (PageItem::*flag)() const, bool wanted);
    static QList<GraphicsItemEditor *> itemWithOverlap(Scene *scene, const QList<GraphicsItemEditor *> &items,
                                                       bool above);

    // One undoable step for the items; none when the list is empty.
    void pushBottomAnchoring(const QList<GraphicsItemEditor *> &items, bool anchored);
    void pushLock(const QList<GraphicsItemEditor *> &items, bool locked);
    void pushScreenVisibility(const QList<GraphicsItemEditor *> &items, bool visible);
    void pushLangVisibility(const QList<GraphicsItemEditor *> &items, bool visible);

    Scene *mScene;
    std::unique_ptr<ChangeDispositionComponentHandler> mDispositionHandler;
};

// The scene's key dispatch: Delete removes the deletable selection and the
// arrows nudge it by one pixel. True when the key was handled, which needs
// an editable selection.
bool handleSceneKeyPress(QKeyEvent *event, SceneEditorActionsHandler *handler);
