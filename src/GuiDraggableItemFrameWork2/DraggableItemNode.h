#pragma once

#include <QList>
#include <QString>

// One item of a draggable item tree as a client hands it in and reads it
// back: the item's data string (the client's own format) and its children in
// display order.
struct DraggableItemNode
{
    QString data;
    QList<DraggableItemNode> children;
};
