#pragma once

#include <QItemDelegate>
#include <QPixmap>

// Paints a row of the recent projects: the project's folder name in bold
// (with its page-layout mode when it is not classic) over its parent folder,
// dimmed when the project document is missing or unreadable, and marked with
// a "forbidden" pictogram when it cannot be read.
class ListProjectDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ListProjectDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The bold title of a row: the name, with " #PIXEL" or " #GRID" for those modes.
    static QString rowTitle(const QString &name, const QVariant &typeLayout);

private:
    // Drawn at 40 x 40 from twice that size, for sharp drawing.
    QPixmap mForbidden;
};
