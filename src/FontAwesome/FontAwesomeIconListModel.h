#pragma once

#include "FontAwesomeIconEntry.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPixmap>

// The icons of the catalogue whose name or search terms contain a text, as a
// list: the name as display text, the icon's picture (in its first style,
// drawn when first asked for) as decoration, the name again under NameRole.
class FontAwesomeIconListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1 };

    explicit FontAwesomeIconListModel(const QSize &pictureSize, QObject *parent = nullptr);

    // Keeps the icons whose name or one of whose terms contains the text,
    // regardless of case; an empty text keeps all.
    void setFilter(const QString &text);
    // The row of the icon name among the kept icons, -1 when not kept.
    int rowOf(const QString &name) const;
    FontAwesomeIconEntry entry(int row) const { return mShown.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<FontAwesomeIconEntry> mAll;
    QList<FontAwesomeIconEntry> mShown;
    QSize mPictureSize;
    mutable QHash<QString, QPixmap> mPictures;
};
