#pragma once

#include <QListWidget>

class MoveableIconItem;

// A grid of MoveableIconItem entries, each a picture with its text, in an
// order the user may change. Options (or-ed): the user drags an entry to
// another place (OPTION_MOVE), confirms a removal first
// (OPTION_CONFIRM_REMOVAL), and asks to edit an entry by a double click
// (OPTION_EDIT_ON_DOUBLE_CLICK). The view owns its entries.
class MoveableIconView : public QListWidget
{
    Q_OBJECT

public:
    enum Option { OPTION_MOVE = 1, OPTION_CONFIRM_REMOVAL = 2, OPTION_EDIT_ON_DOUBLE_CLICK = 4 };

    explicit MoveableIconView(int options, QWidget *parent = nullptr);

    // The size of every entry, picture and text together.
    void setItemSizeHint(const QSize &size);
    // Pictures cut to their centred square before they are shown.
    void setSquareImages(bool square) { mSquareImages = square; }

    // Inserts the entry at the index (-1: at the end) and shows its picture.
    // An entry added while the view is being filled (loading) leaves the
    // selection alone; any other becomes the selected entry.
    void addItem(MoveableIconItem *entry, int index, bool loading);
    // Removes and deletes the entry of the key, once the user confirms when
    // the view asks first. True when it is removed.
    bool removeItem(const QString &key);
    // Shows the entry's picture and text again, after they changed.
    void updateItem(MoveableIconItem *entry);
    // Puts the entry at row from at row to, and selects it.
    void moveItem(int from, int to);

    MoveableIconItem *entry(int row) const;
    MoveableIconItem *findByKey(const QString &key) const;
    // The entries' keys, in the view's order.
    QStringList keys() const;
    // The key of the selected entry; empty when none is selected.
    QString selectedKey() const;

signals:
    // A double click on the entry of the key.
    void requestEditMoveableItem(const QString &key);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void endDrag();

    int mOptions;
    bool mSquareImages = false;
    QSize mItemSizeHint;
    // The row pressed and where, while a drag may start; -1 otherwise.
    int mPressedRow = -1;
    QPoint mPressedPosition;
    bool mDragging = false;
};
