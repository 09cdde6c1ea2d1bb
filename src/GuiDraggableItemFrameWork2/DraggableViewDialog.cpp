/*
 * Fills a draggable item view with fixed content in its constructor; nothing here reads the tree
 * back.
 */
#include "DraggableViewDialog.h"

#include "DraggableItemView.h"

#include <QVBoxLayout>

DraggableViewDialog::DraggableViewDialog(QWidget *parent) : Dialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *view = new DraggableItemView(this);
    DraggableItemViewSettings settings;
    // Items of depth 1 and 2 may then take children, three levels in all.
    settings.maxDepth = 2;
    view->setSettings(settings);
    view->setItems(QList<DraggableItemNode>{{}, {}, {}, {}, {}});
    layout->addWidget(view);
    addDialogBox_OkCancel(layout);
    setMinimumSize(500, 500);
    enableAutoSaveGeometry(QString());
}
