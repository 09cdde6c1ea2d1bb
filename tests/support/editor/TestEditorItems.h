#pragma once

#include "EditorPixel/GraphicsItemEditor.h"

// An editor item that is not a page item, as a guide or an anchor is.
class PlainItem : public GraphicsItemEditor
{
public:
    bool isItemSelected() const override { return isSelected(); }
    bool isEditingBlocked() const override { return false; }
    bool isMagneticTarget() const override { return false; }
    QRectF boundingRectAt(const QPointF &centre) const override { return QRectF(centre, QSizeF()); }
    void addToScene(const PageSceneContext &) override {}
    void storeGeometry() override {}
    void loadGeometry() override {}
};

// An item that owns the object it shows, which belongs to no page here.
template<class Item> class OwningItem : public Item
{
public:
    ~OwningItem() override { this->releaseData(); }
};
