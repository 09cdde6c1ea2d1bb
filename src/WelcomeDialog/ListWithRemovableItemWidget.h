#pragma once

#include <QListWidget>

class ListWidgetRemovableItem;

// A list whose rows carry a row widget (ListWidgetRemovableItem) with an open
// button, and can be renamed or removed. Each item holds its path in the
// role ROLE_PATH.
class ListWithRemovableItemWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int ROLE_PATH = Qt::UserRole + 1;

    explicit ListWithRemovableItemWidget(QWidget *parent = nullptr);

    // Appends the item (owned by the list from then on) with its row widget.
    void addItemWithWidget(QListWidgetItem *item);
    // The current item's path; empty when there is none.
    QString currentPath() const;
    // Makes current the (last) item with the path.
    void selectItemByPath(const QString &path);
    ListWidgetRemovableItem *rowWidget(QListWidgetItem *item) const;

signals:
    void itemSelected(const QString &path);
    void itemRemoved(const QString &path);
    void listItemsChanged();

public slots:
    void onRemoveCurrent();
    void onEditCurrent();
    void onSelectionChange();
    void onItemRemoved(const QString &path);
    void onItemDoubleClicked(QListWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
