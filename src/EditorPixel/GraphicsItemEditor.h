#pragma once

#include "DatasMultiPart/SceneItemInterface.h"
#include "EditorPixel/ItemPageContext.h"

#include <QGraphicsRectItem>
#include <QVariant>

class BasePageData;
class DataItemBase;
class DataSerializableItem;
class Scene;
struct PageSceneContext;

// Base of every editable object on the editing scene (components, web
// anchors, magnetic guides). Shows one object of a page document (the
// document's item list owns it; releaseData deletes it) and knows the page document, layer, screen and
// language it is shown in. Changes made by the program go through the silent setters, which raise
// programmaticChange so that itemChange neither snaps nor records anything.
class GraphicsItemEditor : public QGraphicsRectItem, public SceneItemInterface
{
public:
    GraphicsItemEditor() = default;

    virtual void setItemSelected(bool selected);
    virtual QVariant extraValue() const { return QVariant(); }
    virtual void updateOnViewChange() {}
    // Scene z value = value × 10 + 1.
    virtual void setLayer(int value);
    // The page position of the item; (0, 0) without a scene.
    virtual QPointF pagePosition() const;
    virtual bool isItemSelected() const = 0;
    virtual void applyDisplayFilter() {}
    virtual bool isEditable() const;
    virtual bool isEditingBlocked() const = 0;
    virtual bool isMagneticTarget() const = 0;
    // The bounding rectangle the item would have centred at the page point.
    virtual QRectF boundingRectAt(const QPointF &centre) const = 0;
    virtual void releaseData();
    virtual void addToScene(const PageSceneContext &context) = 0;
    virtual void storeGeometry() = 0;
    virtual void loadGeometry() = 0;

    DataSerializableItem *data() const { return mData; }
    void setData(DataSerializableItem *data) { mData = data; }
    DataItemBase *dataItemBase() const override;
    // The page document of the object; null until placed.
    BasePageData *page() const { return mContext.page(); }
    ItemPageContext &pageContext() { return mContext; }
    const ItemPageContext &pageContext() const { return mContext; }
    Scene *editorScene() const;

    QString uid() const;
    QString htmlId() const override;
    int itemRotation() const override { return int(rotation()); }
    void scheduleRepaint() override { update(); }
    // True without a scene, without a current page, or when the current
    // page's document is the item's page.
    bool belongsToCurrentPage() const;
    QSizeF minimumSize() const;

    bool isProgrammaticChange() const { return mProgrammaticChange; }
    void setProgrammaticChange(bool on) { mProgrammaticChange = on; }
    bool isInIsolationGroup() const { return mInIsolationGroup; }
    void setInIsolationGroup(bool in) { mInIsolationGroup = in; }

    void setPosSilently(const QPointF &pos);
    void setRectSilently(const QRectF &rect);
    // A rectangle of the size centred on the item's origin.
    void setCentredRectSilently(const QRectF &rect);
    void setRotationSilently(double angle);
    void setXSilently(double x);
    void setYSilently(double y);
    // Also raises the scene's selection guard around the change.
    void setSelectedSilently(bool selected);

private:
    DataSerializableItem *mData = nullptr;
    ItemPageContext mContext;
    bool mProgrammaticChange = false;
    bool mInIsolationGroup = false;
};
