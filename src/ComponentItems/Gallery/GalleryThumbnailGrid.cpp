#include "GalleryThumbnailGrid.h"

#include "DataItemGallery.h"
#include "DataResponsiveGallery.h"

void GalleryThumbnailGrid::setup(const DataItemGallery &gallery, const DataResponsiveGallery &record)
{
    mCount = gallery.source().entries().size();
    mThumbWidth = record.thumbWidth();
    mSpacing = record.spacing();
}

void GalleryThumbnailGrid::compute(const QSize &area)
{
    mCells.clear();
    mCellSize = QSize(mThumbWidth, mThumbWidth);
    // In 64 bits: a stored side or spacing far beyond the tab's choices
    // leaves no room for a cell rather than overflowing.
    const qint64 side = mThumbWidth;
    const qint64 gap = side * mSpacing / 100;
    const qint64 step = side + gap;
    // Checked before any division: an empty gallery, a zero side or a
    // negative spacing lay out nothing.
    if (mCount <= 0 || side <= 0 || step <= 0)
        return;
    const qint64 columns = qMin(area.width() / step, qint64(mCount));
    if (columns <= 0)
        return;
    const qint64 rowsWanted = (mCount + columns - 1) / columns;
    const qint64 rows = qMin(area.height() / step, rowsWanted);
    const qint64 x0 = (area.width() - gap * (columns - 1) - columns * side) / 2;
    const qint64 y0 = (area.height() - gap * (rows - 1) - rows * side) / 2;
    for (qint64 r = 0; r < rows; ++r) {
        for (qint64 c = 0; c < columns; ++c)
            mCells.append(QRect(int(x0 + c * step), int(y0 + r * step), mThumbWidth, mThumbWidth));
    }
}
