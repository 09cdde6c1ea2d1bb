#pragma once

#include <QPointer>
#include <QWidget>

class Button;
class QListWidgetItem;

// The widget of one row of a ListWithRemovableItemWidget: an open button
// over the row's left edge (shown while the row is selected or current), and
// the rename and removal of the row's project. It paints nothing itself: the
// list's delegate paints the row. The item belongs to the list.
class ListWidgetRemovableItem : public QWidget
{
    Q_OBJECT
public:
    explicit ListWidgetRemovableItem(QListWidgetItem *item);

    QListWidgetItem *item() const { return mItem; }
    Button *openButton() const { return mOpenButton; }
    // Shows the open button when the item is selected or current.
    void updateOpenButton();
    // Gives the row's project folder the new name (one file name, trimmed)
    // and follows it in the row and the recent projects. When that folder is
    // the open project's, the project is closed first and reopened from its
    // new place (from its old one when the rename failed). A folder that
    // another instance has open is left as it is, with the reason its
    // opening would be refused; its lock is held through the rename
    // (ProjectFileLocker::renameFreeFolder). False with the reason when
    // something failed.
    bool renameItem(const QString &newName, QString *error);

signals:
    void itemRemoved(const QString &path);
    void itemButtonClicked(const QString &text);

public slots:
    // Asks, then removes the row (the folder stays on disk).
    void onRemoveItem();
    // Asks for the new name, then renames the folder (renameItem).
    void onEditNameItem();
    void onClickOnItem();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString path() const;

    QPointer<Button> mOpenButton;
    QListWidgetItem *mItem;
};
