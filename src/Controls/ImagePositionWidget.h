#pragma once

#include "Properties/ImageDisplayProperties.h"

#include <QList>
#include <QWidget>

class ImagePositionItemWidget;

// The 3 by 3 chooser of a lock point (0 to 8, row by row from the top left),
// bound to an integer the caller owns: a display record's lock point, or the
// widget's own record until one is bound. Cells of disabled points ignore
// clicks.
class ImagePositionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePositionWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Binds the record's lock point and selects its cell when it is one of 0..8.
    void bind(ImageDisplayProperties *properties);
    // Stores the point into the bound lock point and selects its cell; announces nothing.
    void setLockPoint(int index);
    // The current cell's point, -1 when none.
    int currentIndex() const;
    void setDisabledPositions(const QList<int> &positions);
    ImagePositionItemWidget *cell(int index) const { return mCells.value(index); }
    // Called by a cell the user clicked.
    void onCellClicked(ImagePositionItemWidget *cell);

signals:
    void indexChanged(int index);
    void modified();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectCell(int index);

    static constexpr int MARGIN = 7;
    static constexpr int CELL_SIZE = 12;
    static constexpr int HINT_SIZE = 50;

    QList<ImagePositionItemWidget *> mCells;
    ImagePositionItemWidget *mCurrent = nullptr;
    ImageDisplayProperties mOwnProperties;
    int *mBoundLockPoint = nullptr;
};
