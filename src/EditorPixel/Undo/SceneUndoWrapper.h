#pragma once

#include "WebSynchronization/GenerationPage/ComponentRefreshContext.h"

#include <QObject>
#include <QPointF>
#include <functional>

class ExtraHtmlProperty;
class GraphicsItemEditor;
class PageItem;
class Scene;
class ScreenResponsive;
struct GeometryState;
struct ItemSpecialProperties;

// The scene's single entry point through which undo commands change an
// element: each operation finds the element's scene item by uid and writes
// the change into the item, or into the stored record when the item shows
// another screen or language. A change of the item shown is stored into its
// record at once, so that the data read back after any step (by the
// inspector, a screen switch or a save) equals the scene. A uid without an
// item (or an item of the wrong kind) makes the operation a no-op. Child of
// the scene.
class SceneUndoWrapper : public QObject
{
    Q_OBJECT
public:
    explicit SceneUndoWrapper(Scene *scene);

    // Re-creates an element from a serialized container of one object.
    void addElement(const QByteArray &xml);
    void removeElement(const QString &uid);
    // Mode 4 is a rotation (the web view refreshes its styles only).
    void applyGeometry(const QString &uid, const GeometryState &state, int mode);
    // The position is in page coordinates: a component's centre, the
    // position of an anchor, a frame or a guide.
    void moveElement(const QString &uid, const ScreenResponsive &screen, const QPointF &position);
    void setElementLocked(const QString &uid, bool locked);
    void setElementLockToBottomType(const QString &uid, int kind);
    void setElementBannerMode(const QString &uid, int mode);
    void setElementGroup(const QString &uid, const QString &groupUid);
    void setElementDevOptions(const QString &uid, const ExtraHtmlProperty &extraHtml);
    void setElementZ(const QString &uid, int z);
    void setElementScreenVisibility(const QString &uid, const ScreenResponsive &screen, bool visible);
    void setElementLangVisibility(const QString &uid, const QString &code, bool visible);
    // Reloads the component from its XML; geometry, visibility and special
    // properties of the item stay.
    void restoreElementData(const QString &uid, const QString &xml, const ComponentRefreshContext &context);
    // The page's height on the screen; the scene follows when it shows that
    // screen, otherwise the components anchored to the page bottom keep
    // their distance to it in their records of that screen.
    void setPageHeight(const ScreenResponsive &screen, int height);

private:
    PageItem *pageItem(const QString &uid) const;
    bool showsScreen(const GraphicsItemEditor *item, const ScreenResponsive &screen) const;
    // Replaces one field of the item's special properties and writes them back.
    void changeSpecialProperties(const QString &uid,
                                 const std::function<void(ItemSpecialProperties &)> &change, bool refresh);
    // Moves the scene item shown on the move's screen; true when the inspector should follow.
    bool moveShownItem(GraphicsItemEditor *item, const QPointF &position);
    // Tells the inspector where the item now stands.
    void announcePosition(GraphicsItemEditor *item);
    void refreshWebView(PageItem *item, bool refresh);

    Scene *mScene;
};
