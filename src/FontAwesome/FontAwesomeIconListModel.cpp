/*
 * Lists the catalogue's icons for a view, narrowed by a text filter. The full list is copied at
 * construction and each filter rebuilds the shown list from it, so a shorter text brings icons
 * back. Rows refer to the shown list, while drawn pictures are cached by name and survive a change
 * of filter.
 */
#include "FontAwesomeIconListModel.h"

#include "FontAwesomeIconSvg.h"
#include "FontAwesomeLoader.h"
#include "Properties/SvgImage.h"

// The shown list is copied from the full one, which relies on the full list being declared first.
FontAwesomeIconListModel::FontAwesomeIconListModel(const QSize &pictureSize, QObject *parent)
    : QAbstractListModel(parent), mAll(FontAwesomeLoader::icons()), mShown(mAll), mPictureSize(pictureSize)
{}

void FontAwesomeIconListModel::setFilter(const QString &text)
{
    const QString wanted = text.trimmed();
    // The reset brackets the rebuild, so views drop their old indexes and read the rows anew.
    beginResetModel();
    mShown.clear();
    for (const FontAwesomeIconEntry &entry : qAsConst(mAll)) {
        bool kept = wanted.isEmpty() || entry.name().contains(wanted, Qt::CaseInsensitive);
        // The terms are searched only if the name did not match, and the loop stops at the first
        // hit.
        for (int i = 0; !kept && i < entry.searchTerms().size(); ++i)
            kept = entry.searchTerms().at(i).contains(wanted, Qt::CaseInsensitive);
        if (kept)
            mShown.append(entry);
    }
    endResetModel();
}

int FontAwesomeIconListModel::rowOf(const QString &name) const
{
    for (int row = 0; row < mShown.size(); ++row) {
        if (mShown.at(row).name() == name)
            return row;
    }
    return -1;
}

int FontAwesomeIconListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no rows under a valid parent.
    return parent.isValid() ? 0 : mShown.size();
}

QVariant FontAwesomeIconListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mShown.size())
        return QVariant();
    const FontAwesomeIconEntry &entry = mShown.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name();
    case Qt::DecorationRole: {
        // Drawn when the view first shows the icon: the catalogue has
        // over a thousand of them.
        auto it = mPictures.find(entry.name());
        if (it == mPictures.end()) {
            // The empty style selects the icon's first style.
            const FontAwesomeIconSvg svg(entry, QString());
            SvgImage image;
            image.setViewBox(svg.size());
            image.setPath(svg.path());
            it = mPictures.insert(entry.name(), image.toPixmap(mPictureSize, Qt::black));
        }
        return *it;
    }
    case Qt::ToolTipRole:
        return entry.label();
    case Qt::SizeHintRole:
        // Room for the longer names under the picture.
        return QSize(mPictureSize.width() * 4, mPictureSize.height() * 2);
    default:
        return QVariant();
    }
}
