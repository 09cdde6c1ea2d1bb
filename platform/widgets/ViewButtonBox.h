#pragma once

#include <QAbstractItemView>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

// A column of small buttons beside a list: add, remove, edit, move up and
// move down requests. All but add are enabled only while the bound view has
// a selection.
class ViewButtonBox : public QWidget
{
    Q_OBJECT

public:
    // Standard buttons.
    enum StandardButton { Add = 1, Remove = 2, Edit = 3, Export = 6, Up = 7, Down = 8 };

    explicit ViewButtonBox(QWidget *parent = nullptr);

    // Adds a standard button (Add, Remove, Edit, Up or Down) at the end of the column;
    // an existing one is returned as it is.
    QAbstractButton *addButton(int standardButton);
    void removeButton(int standardButton);
    QAbstractButton *button(int standardButton) const { return mButtons.value(standardButton); }

    // Follows the view's selection (the view is not owned; bind it once it has its model).
    void connectWidgetSelection(QAbstractItemView *view);
    // A double click on an item of the view is an edit request.
    void connectDoubleClicForEdition(QAbstractItemView *view);

    // The picture of a standard button (Add, Remove, Edit, Export, Up, Down); empty for others.
    static QString imageSource(int standardButton);

signals:
    void requestAddElement();
    void requestRemoveSelection();
    void requestEditSelection();
    void requestMoveUpSelection();
    void requestMoveDownSelection();

private:
    void updateButtonsState();

    QVBoxLayout *mLayout;
    QMap<int, QAbstractButton *> mButtons;
    QPointer<QAbstractItemView> mView;
    QMetaObject::Connection mSelectionConnection;
};
