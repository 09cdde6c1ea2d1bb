/*
 * Links list items to their row widgets and turns the ways of opening a row (its button, a double
 * click, the Return key) into one itemSelected signal with the path. Rename and removal requests
 * for the current item are handed to its row widget, which does the work. A removal comes back
 * through onItemRemoved, which tells the outside world.
 */
#include "ListWithRemovableItemWidget.h"

#include "WelcomeDialog/ListWidgetRemovableItem.h"

#include <QKeyEvent>

ListWithRemovableItemWidget::ListWithRemovableItemWidget(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, &ListWithRemovableItemWidget::onSelectionChange);
    connect(this, &QListWidget::itemDoubleClicked, this, &ListWithRemovableItemWidget::onItemDoubleClicked);
}

void ListWithRemovableItemWidget::addItemWithWidget(QListWidgetItem *item)
{
    item->setSizeHint(QSize(1, 25));
    // The item must be in the list before setItemWidget, which finds the row through the item's
    // index.
    addItem(item);
    auto *row = new ListWidgetRemovableItem(item);
    connect(row, &ListWidgetRemovableItem::itemRemoved, this, &ListWithRemovableItemWidget::onItemRemoved);
    connect(row, &ListWidgetRemovableItem::itemButtonClicked, this,
            &ListWithRemovableItemWidget::itemSelected);
    setItemWidget(item, row);
}

QString ListWithRemovableItemWidget::currentPath() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->data(ROLE_PATH).toString() : QString();
}

void ListWithRemovableItemWidget::selectItemByPath(const QString &path)
{
    // The loop does not stop at a match, so among duplicates the last one ends up current.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(ROLE_PATH).toString() == path)
            setCurrentItem(item(i));
    }
}

ListWidgetRemovableItem *ListWithRemovableItemWidget::rowWidget(QListWidgetItem *item) const
{
    return item ? qobject_cast<ListWidgetRemovableItem *>(itemWidget(item)) : nullptr;
}

void ListWithRemovableItemWidget::onRemoveCurrent()
{
    if (ListWidgetRemovableItem *row = rowWidget(currentItem()))
        row->onRemoveItem();
}

void ListWithRemovableItemWidget::onEditCurrent()
{
    if (ListWidgetRemovableItem *row = rowWidget(currentItem()))
        row->onEditNameItem();
}

void ListWithRemovableItemWidget::onSelectionChange()
{
    // Goes through all the rows, because the row that lost the selection has to hide its button
    // too.
    for (int i = 0; i < count(); ++i) {
        if (ListWidgetRemovableItem *row = rowWidget(item(i)))
            row->updateOpenButton();
    }
}

void ListWithRemovableItemWidget::onItemRemoved(const QString &path)
{
    // itemRemoved goes first, so a directly connected handler such as onProjectRemoved has updated
    // the settings before listItemsChanged arrives. The item is still in the list during both
    // signals.
    emit itemRemoved(path);
    emit listItemsChanged();
}

void ListWithRemovableItemWidget::onItemDoubleClicked(QListWidgetItem *item)
{
    if (ListWidgetRemovableItem *row = rowWidget(item))
        row->updateOpenButton();
    emit itemSelected(item->data(ROLE_PATH).toString());
}

void ListWithRemovableItemWidget::keyPressEvent(QKeyEvent *event)
{
    // Return only: the Enter key of the number pad does not open.
    const bool open = event->key() == Qt::Key_Return;
    // With no current item the signal carries an empty path.
    if (open)
        emit itemSelected(currentPath());
    QListWidget::keyPressEvent(event);
    // The base passes Return on to the dialog, whose default button would
    // open the row a second time.
    if (open)
        event->accept();
}
