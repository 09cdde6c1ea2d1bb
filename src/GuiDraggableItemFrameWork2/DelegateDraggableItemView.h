#pragma once

#include "DraggableItemPaintOption.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QVariant>

class DraggableItemViewViewport;
class QAbstractButton;
class QPainter;

// What a client of a draggable item view decides: the data of new items, the
// size and origin of the items, the display properties read from an item's
// data (the value at Qt::UserRole tells whether the item may have children),
// and how an item and its buttons are drawn. A viewport owns its delegate.
class DelegateDraggableItemView : public QObject
{
    Q_OBJECT
public:
    // The buttons of the view: "Add element" above the tree, and the "+"
    // (add a child) and "-" (remove) buttons of a hovered item.
    enum class ButtonKind { AddElement = 0, AddChild = 1, Remove = 2 };

    explicit DelegateDraggableItemView(QObject *parent = nullptr);

    virtual QString newItemData() const;
    virtual QSize itemSize() const;
    virtual QPoint itemOrigin() const;
    virtual void loadItemProperties(const QString &data, QMap<int, QVariant> *properties) const;
    virtual void paintItem(QPainter *painter, const DraggableItemPaintOption &option,
                           const QMap<int, QVariant> &properties) const = 0;
    // Where a button of the kind goes in an item's box.
    virtual QRect buttonRect(const QRect &box, ButtonKind kind) const = 0;

    static QPixmap buttonPixmap(ButtonKind kind);
    static void applyButtonStyle(QAbstractButton *button, ButtonKind kind);

    DraggableItemViewViewport *viewport() const { return mViewport; }
    void setViewport(DraggableItemViewViewport *viewport) { mViewport = viewport; }

private:
    DraggableItemViewViewport *mViewport = nullptr;
};
