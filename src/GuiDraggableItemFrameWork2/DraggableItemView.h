#pragma once

#include "DraggableItemNode.h"
#include "DraggableItemViewSettings.h"

#include <QScrollArea>

class DelegateDraggableItemView;
class DraggableItemViewViewport;

// A scroll area showing a tree of items that the user adds, removes,
// reorders and nests, each item holding a data string of the client. The
// client sets the settings and a delegate, hands the tree in with setItems,
// edits the current item's data through currentItemDatasChange and
// onItemPropertiesChanged, and reads the tree back with items.
class DraggableItemView : public QScrollArea
{
    Q_OBJECT
public:
    explicit DraggableItemView(QWidget *parent = nullptr);

    void setSettings(const DraggableItemViewSettings &settings);
    // The view takes the delegate and deletes the previous one.
    void setDelegate(DelegateDraggableItemView *delegate);
    // The first top-level item becomes current.
    void setItems(const QList<DraggableItemNode> &nodes);
    QList<DraggableItemNode> items() const;
    DraggableItemViewViewport *itemViewport() const { return mViewport; }

    // Never narrower than the items and their buttons beside a vertical
    // scroll bar: the view scrolls only vertically.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void addNewItem();
    // Empty data means the delegate's data of a new item.
    void addNewItemFromData(const QString &mix_xml);
    // Replaces the data of the item with the uid, if there is one.
    void onItemPropertiesChanged(const QString &uuid, const QString &xml_datas);

signals:
    // The uid and data of the new current item, two empty strings for none.
    void currentItemDatasChange(const QString &uuid, const QString &xml_datas);

private:
    QSize wideEnough(const QSize &hint) const;

    DraggableItemViewViewport *mViewport;
};
