/*
 * Shows nine cells, of which one is current, and keeps an integer in step with it. A click arrives
 * through onCellClicked(), which moves the selection, writes the integer and then emits; bind()
 * and setLockPoint() reach the cell through selectCell() and emit nothing. The integer is used
 * through a pointer, so a bound record must outlive its binding.
 */
#include "ImagePositionWidget.h"

#include "ImagePositionItemWidget.h"

#include <QVBoxLayout>

ImagePositionWidget::ImagePositionWidget(QWidget *parent)
    : QWidget(parent), mBoundLockPoint(mOwnProperties.lockPointPointer())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(60);
    setFixedSize(55, 55);
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    for (int i = 0; i < 9; ++i) {
        auto *cell = new ImagePositionItemWidget(this);
        cell->setFixedSize(CELL_SIZE, CELL_SIZE);
        mCells.append(cell);
    }
    // currentIndex() answers 0 until another cell is chosen.
    mCurrent = mCells.first();
}

QSize ImagePositionWidget::sizeHint() const
{
    return QSize(HINT_SIZE, HINT_SIZE);
}

QSize ImagePositionWidget::minimumSizeHint() const
{
    return QSize(HINT_SIZE, HINT_SIZE);
}

void ImagePositionWidget::bind(ImageDisplayProperties *properties)
{
    if (!properties)
        return;
    mBoundLockPoint = properties->lockPointPointer();
    selectCell(*mBoundLockPoint);
}

void ImagePositionWidget::setLockPoint(int index)
{
    if (!mBoundLockPoint)
        return;
    *mBoundLockPoint = index;
    selectCell(index);
}

int ImagePositionWidget::currentIndex() const
{
    return mCells.indexOf(mCurrent);
}

void ImagePositionWidget::setDisabledPositions(const QList<int> &positions)
{
    // The list replaces the earlier one: positions not in it are enabled again. The current cell
    // stays current even when disabled.
    for (int i = 0; i < mCells.size(); ++i)
        mCells.at(i)->setEnabled(!positions.contains(i));
    update();
}

void ImagePositionWidget::onCellClicked(ImagePositionItemWidget *cell)
{
    const int index = mCells.indexOf(cell);
    if (index < 0)
        return;
    // Cleared before the new cell is set, so a click on the current cell leaves it selected.
    if (mCurrent)
        mCurrent->setSelected(false);
    cell->setSelected(true);
    mCurrent = cell;
    if (mBoundLockPoint)
        *mBoundLockPoint = index;
    emit indexChanged(index);
    emit modified();
}

void ImagePositionWidget::selectCell(int index)
{
    if (index < 0 || index >= mCells.size())
        return;
    if (mCurrent)
        mCurrent->setSelected(false);
    mCurrent = mCells.at(index);
    mCurrent->setSelected(true);
}

// Cells sit on a grid of three steps from the margin less half a cell.
void ImagePositionWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 7 - 6 = 1 and (50 - 14) / 2 = 18, so columns and rows start at 1, 19 and 37; cell 5 goes to
    // (37, 19).
    const int first = MARGIN - CELL_SIZE / 2;
    const int step = (HINT_SIZE - 2 * MARGIN) / 2;
    for (int i = 0; i < mCells.size(); ++i)
        mCells.at(i)->move(first + step * (i % 3), first + step * (i / 3));
}
