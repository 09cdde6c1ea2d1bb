#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class DataItemGallery;
class DataResponsiveGallery;

// The square thumbnail cells of a gallery on one screen, centred in the
// component's box row by row. The page writer and the editor's painter lay
// out the same cells. Pictures beyond the cells that fit have none.
class GalleryThumbnailGrid
{
public:
    // The picture count from the gallery, the side and the spacing from the record.
    void setup(const DataItemGallery &gallery, const DataResponsiveGallery &record);
    void setPictureCount(int count) { mCount = count; }
    void setThumbWidth(int width) { mThumbWidth = width; }
    void setSpacingPercent(int percent) { mSpacing = percent; }

    // Lays out the cells in an area of the size. No cell when no picture,
    // no column or no row fits, or the step between cells is not positive.
    void compute(const QSize &area);

    bool isCellVisible(int index) const { return index >= 0 && index < mCells.size(); }
    // The cell of the picture; a null rectangle when it has none.
    QRect cellRect(int index) const { return isCellVisible(index) ? mCells.at(index) : QRect(); }
    QSize cellSize() const { return mCellSize; }
    int cellCount() const { return mCells.size(); }

private:
    QSize mCellSize;
    int mCount = 1;
    int mThumbWidth = 50;
    int mSpacing = 10;
    QList<QRect> mCells;
};
