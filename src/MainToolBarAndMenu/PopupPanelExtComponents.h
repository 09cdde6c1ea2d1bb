#pragma once

#include "PopupMenu.h"

#include <QByteArray>
#include <QList>
#include <QString>

class DraggableButton;
class QGridLayout;

// The "Add components" popup of the main tool bar: one button per kind of
// component, with its name beside it, in named categories, three to a row.
// A kind is listed once the class registry creates it and the editing
// scene can show it. A click adds the
// component to the page shown; the popup hides after a click or a drag.
class PopupPanelExtComponents : public PopupMenu
{
    Q_OBJECT
public:
    static constexpr int COLUMN_COUNT = 3;

    // Deletes itself when it closes.
    explicit PopupPanelExtComponents(QWidget *parent);

    QGridLayout *grid() const { return mGrid; }

public slots:
    void addNewComponentThroughClick(QByteArray xml);

protected:
    void initializeContent() override;

private:
    // A category with its buttons; nothing for a category without button.
    // The extra rows come before its title.
    void addCategory(const QString &title, const QList<DraggableButton *> &buttons, int extraRows = 0);
    void addCategoryTitle(const QString &title);
    void addButton(DraggableButton *button);
    QList<DraggableButton *> componentButtons(const QStringList &classNames);

    QGridLayout *mGrid = nullptr;
    int mRow = 0;
    int mColumn = 0;
};
