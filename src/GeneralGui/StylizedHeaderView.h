#pragma once

#include <QHeaderView>
#include <QList>
#include <QPixmap>

class Button;
class QAction;

// The header of a page panel tree: a dark gradient strip with the tree's
// title and, at its right end, flat buttons that trigger the tree's
// actions. A click on the title reverses the tree's order, as in any
// sortable view. The buttons are its Qt children.
class StylizedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    StylizedHeaderView(const QString &title, QWidget *parent = nullptr);

    // Appends a button showing the picture (tinted light grey) that triggers
    // the action; like every button of the header, it takes no keyboard focus.
    void addActionButton(QAction *action, const QString &iconPath);
    // Hiding deletes the buttons.
    void setButtonsHidden(bool hidden);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QString mTitle;
    bool mButtonsHidden = false;
    QPixmap mBackground;
    QSize mButtonIconSize{16, 16};
    QList<Button *> mButtons;
};
