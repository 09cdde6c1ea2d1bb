#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the rows of the page panel's trees: the picture of a page, the home
// page or a template kind at the left of the row, and the colour markers
// of the layers (a square at the right of an ordinary template, a column
// left of a page: its top layer's colour above, its bottom layer's below).
// Folder rows are drawn as usual.
class ResourcesPagesTreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ResourcesPagesTreeViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    const QPixmap &pictureOf(const QModelIndex &index) const;
    void paintMarkers(QPainter *painter, const QRect &row, const QModelIndex &index) const;

    // First: the pictures are made at twice this size.
    QSize mIconSize{16, 16};
    QPixmap mPage;
    QPixmap mHomePage;
    QPixmap mMaster;
    QPixmap mMasterBottom;
    QPixmap mLayer;
    QPixmap mBottomLayer;
};
