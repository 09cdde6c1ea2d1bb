#pragma once

#include "EditorPixel/ClickTiming.h"
#include "EditorPixel/DragDropEditorSceneHandler.h"
#include "EditorPixel/ItemGeometryChangeObject.h"
#include "EditorPixel/MagneticLines.h"
#include "EditorPixel/PageOpeningContext.h"
#include "EditorPixel/ScenePageSize.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/UndoStates.h"
#include "GuiDraggableItemFrameWork2/AutoScrollDraggableItemViewMgr.h"
#include "Project/PageSceneInterface.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QBrush>
#include <QByteArray>
#include <QGraphicsScene>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

class AnchorItem;
class BasePage;
class BasePageData;
class ClickInfoHandler;
class DataSerializableItem;
class DragContainerObject;
class EnsureVisibleItemHandler;
class GraphicsItemEditor;
class ImageLoader;
class InsertionContext;
class PageHeightLimiterItem;
class PageItem;
class PagePropertiesDatas;
class Project;
class QGraphicsView;
class RendererContext;
class SceneEditorActionsHandler;
class SceneUndoWrapper;
class WebViewCompProxyHandler;
struct PageSceneContext;

// The scene on which the current page is edited, with its template layers:
// one scene item per placed object. Created by the View, which the rest of
// the program reaches it through. Shows the current screen and language;
// rebuilds itself when another page is shown, the screen changes or a
// template changes, and is emptied when the project closes. Page x = scene
// x − 20, page y = scene y.
class Scene : public QGraphicsScene, public PageSceneInterface
{
    Q_OBJECT
public:
    static constexpr int HORIZONTAL_MARGIN = 20;
    static constexpr int BOTTOM_RESERVE = 100;
    static constexpr int MINIMUM_HEIGHT = 1000;
    // How long after refusing a lone form input the user is told why.
    static constexpr int INPUT_WARNING_DELAY_MS = 200;

    struct PageLoadOptions
    {
        bool clearUndo = true;
        bool keepSelection = false;
    };

    explicit Scene(QObject *parent);
    ~Scene() override;

    // The scene of a context the scene itself built: the editor's scene
    // items are placed only by this class (createSceneItem, addItemFromXml).
    static Scene *sceneOf(const PageSceneContext &context);

    BasePage *currentPage() const override;
    int pageHeight() const override { return mPageSize.height(); }
    QRectF visiblePageArea() const override;
    QPointF cursorPagePosition() const override;
    void storeCurrentPageItems() override;
    QGraphicsView *firstView() const;
    QList<GraphicsItemEditor *> editorItems() const;
    QList<PageItem *> pageItems() const;
    QList<PageItem *> currentPageItems() const;
    QList<GraphicsItemEditor *> selectedEditorItems() const;
    QList<GraphicsItemEditor *> selectedEditableItems() const;
    QList<PageItem *> selectedPageItems() const;
    QList<PageItem *> selectedEditablePageItems() const;
    QStringList selectedUids() const;
    GraphicsItemEditor *findItemByUid(const QString &uid) const;
    QList<PageItem *> pageItemsOfGroup(const QString &groupUid) const;

    QPointF mapToPage(const QPointF &point) const;
    QPointF mapFromPage(const QPointF &point) const;
    QRectF mapRectToPage(const QRectF &rect) const;
    QRectF mapRectFromPage(const QRectF &rect) const;
    // The union of the items' rectangles at their page positions; null for none.
    QRectF itemsBoundingRect(const QList<GraphicsItemEditor *> &items) const;
    // The bottom of the editable items that do not stick to the page bottom.
    int itemsBottom() const;
    double zoomForCurrentScreen() const;
    void setZoomForScreen(const ScreenResponsive &screen, double zoom);

    bool isLoadingPage() const { return mLoadingPage; }
    bool isProjectOpen() const { return mProjectOpen; }
    bool isModified() const { return mModified; }
    bool isLeftButtonDown() const { return mLeftButtonDown; }
    bool isSelectionGuarded() const { return mSelectionGuard; }
    void setSelectionGuard(bool on) { mSelectionGuard = on; }
    const ScenePageSize &pageSize() const { return mPageSize; }
    AutoScrollDraggableItemViewMgr &autoScroll() { return mAutoScroll; }
    MagneticLines &magneticLines() { return mMagneticLines; }
    // The magnetic guides of the page shown that are visible.
    QList<GraphicsItemEditor *> visibleMagneticGuideItems() const;
    // The markers of the web anchors shown, the layers' included.
    QList<AnchorItem *> anchorItems() const;
    // Started by a double click on an empty place; opens the page settings.
    QTimer &pagePropertiesTimer() { return mPagePropertiesTimer; }
    // With the scene's Shift (the user's Ctrl): selects the next lower of the
    // stacked page items under the event, cycling; false when fewer than two.
    bool pickStackedItem(QGraphicsSceneMouseEvent *event);
    QPixmap backgroundPicture() const { return mBackgroundPicture; }
    QBrush pageBrush() const { return mPageBrush; }
    EditorUndoRedoStack *undoStack() { return &mUndoStack; }
    // Children of the scene, kept for its whole life.
    SceneUndoWrapper *undoWrapper() const { return mUndoWrapper; }
    SceneEditorActionsHandler *actionsHandler() const { return mActionsHandler; }
    DragDropEditorSceneHandler *dropHandler() { return &mDropHandler; }
    WebViewCompProxyHandler *webViewProxy() const { return mWebViewProxy; }
    RendererContext *rendererContext() const { return mRendererContext; }
    // Recreated by every reset.
    PageHeightLimiterItem *pageHeightLimiter() const { return mLimiter; }

    // Written by the page items on a left press.
    PageItem *lastPressedItem() const { return mLastPressedItem; }
    void setLastPressedItem(PageItem *item) { mLastPressedItem = item; }
    // Incremented on every left press on a page item; returns the new value.
    quint64 nextPressCount() { return ++mPressCounter; }

    // Places the objects of one document of the page shown (the page itself
    // or one of its template layers); repairs repeated z values.
    void placePageDocumentItems(const PageSceneContext &context, BasePageData *document) override;
    // Adds copies of the objects of a serialized DragContainerObject above
    // the page's objects, one undo step each or, with a macro text, one undo
    // step of that text for all; returns their uids in container order.
    // Objects of a kind the scene cannot show are refused with a message. A
    // lone form input for a page without form is refused, and the user told
    // why a moment later. Forms and inputs added together stay bound.
    QStringList addItemsFromData(const QByteArray &xml, InsertionContext &context,
                                 const QString &macroText = QString());
    void addComponentFromClick(const QByteArray &xml);
    // Adds the first object of a serialized DragContainerObject to the page
    // shown and selects it.
    void addItemFromXml(const QByteArray &xml);
    void selectItemsWithIds(const QStringList &uids, bool ensureVisible);
    void unselectAll();
    void unselectAllSilently();
    // The limiter follows; outside a page load the bottom-anchored items
    // move by the difference.
    void setPageHeight(int height) override;
    void markSaved();
    void setFlagModified(bool modified);
    // Empties the scene; keeps the undo history unless clearUndo.
    void reset(bool clearUndo);
    void loadPage(const PageLoadOptions &options);
    // Sets the leader, the selection records and the z value of every item.
    void refreshStackingAndSelection();
    // Draws the dashed caption box of an empty page.
    void drawCaption(QPainter *painter, const QString &text, int fontSize);
    // The caption text of the page shown when it has no component.
    QString emptyPageCaption() const;
    // Captions of a scene narrower than their box use 14-pixel text.
    static int captionFontSize(double sceneWidth, int fontSize);

signals:
    void loaded();
    void flagModifiedChanged(bool b);

public slots:
    void onTemplateChange();
    void updateSceneRect();
    void onSelectionChange(QString inf);
    void onSelectionChange();
    void updatePageBrush();
    void updateMagneticStaticLines();
    void onGeometryChangeFromInspector(ItemGeometryChangeObject obj);
    void delayedOpenPageProperties();
    // Tells the user that a form input needs a form on the page.
    void delayedMessageForInputFomularyField();

protected slots:
    void onZoomForcedToChangeFromView(double zoom);
    void onProjectAboutToLoad();
    void onProjectClose();
    void onImageBgLoaded(QImage img);
    void onPageRemoved(QString id);
    void onSlotSelectionChangeFromSceneObject();
    void onBackgroundPropertiesChange();
    void onScreenChangeProcessing(ScreenResponsive screen_before, ScreenResponsive screen_after);
    void onScreenChange();
    void onLoadPage(PageOpeningContext context);
    void onPageModified();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    // Whether the container holds only a form input that finds no form on the page.
    bool isLoneInputWithoutForm(const DragContainerObject &container) const;
    GraphicsItemEditor *createSceneItem(const PageSceneContext &context, BasePageData *document,
                                        DataSerializableItem *object);
    int layerOfDocument(BasePageData *document) const;
    void applyModified(bool modified);
    void extendSelectionToGroups();
    // Moves the item's centre to the page point, or announces its position
    // back when it is there already.
    void moveItemFromInspector(GraphicsItemEditor *item, const QPointF &centre);
    // A typed size keeps the item's centre and stays inside the page.
    void resizeItemFromInspector(PageItem *item, const QSize &requested);
    void changeBannerModeFromInspector(PageItem *item, int bannerMode);
    void rotateItemFromInspector(PageItem *item, const ItemGeometryChangeObject &obj);
    // The item's rectangle around its centre (page pixels), its rotation and screen.
    GeometryState geometryStateOf(const PageItem *item) const;
    // The page rectangle in scene coordinates, down to the page's bar.
    QRectF pageSceneRect() const;
    // The line of every magnetic guide shown and editable, across the page.
    void drawGuideLines(QPainter *painter);
    // The stored copy of the page's background picture; empty when it has
    // none or the project's referential does not know it.
    static QString backgroundPicturePath(const Project *project, PagePropertiesDatas &properties);

    bool mSelectionGuard = false;
    ScenePageSize mPageSize;
    EditorUndoRedoStack mUndoStack;
    SceneUndoWrapper *mUndoWrapper = nullptr;
    SceneEditorActionsHandler *mActionsHandler = nullptr;
    DragDropEditorSceneHandler mDropHandler;
    WebViewCompProxyHandler *mWebViewProxy = nullptr;
    RendererContext *mRendererContext = nullptr;
    PageHeightLimiterItem *mLimiter = nullptr;
    AutoScrollDraggableItemViewMgr mAutoScroll;
    MagneticLines mMagneticLines;
    ClickTiming mClickTiming;
    ClickInfoHandler *mClickInfo = nullptr;
    QTimer mPagePropertiesTimer;
    QMap<ScreenResponsive, double> mZoomPerScreen;
    PageItem *mLastPressedItem = nullptr;
    quint64 mPressCounter = 0;
    EnsureVisibleItemHandler *mEnsureVisibleHandler = nullptr;
    bool mSelectionChangeRunning = false;
    bool mLoadingPage = false;
    bool mProjectOpen = true;
    bool mModified = false;
    bool mLeftButtonDown = false;
    QList<GraphicsItemEditor *> mLastSelection;
    QBrush mPageBrush;
    ImageLoader *mBackgroundLoader = nullptr;
    QPixmap mBackgroundPicture;
};
