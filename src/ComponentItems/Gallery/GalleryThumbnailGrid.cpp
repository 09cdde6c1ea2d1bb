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
    const int gap = mThumbWidth * mSpacing / 100;
    const int step = mThumbWidth + gap;
    mCellSize = QSize(mThumbWidth, mThumbWidth);
    // Checked before any division: an empty gallery, a zero side or a
    // negative spacing lay out nothing.
    if (mCount <= 0 || mThumbWidth <= 0 || step <= 0)
        return;
    const int columns = qMin(area.width() / step, mCount);
    if (columns <= 0)
        return;
    const int rowsWanted = (mCount + columns - 1) / columns;
    const int rows = qMin(area.height() / step, rowsWanted);
    const int x0 = (area.width() - gap * (columns - 1) - columns * mThumbWidth) / 2;
    const int y0 = (area.height() - gap * (rows - 1) - rows * mThumbWidth) / 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            mCells.append(QRect(x0 + c * step, y0 + r * step, mThumbWidth, mThumbWidth));
    }
}
