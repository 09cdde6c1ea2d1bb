#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

// The margin on the left of the code editor: line numbers, and a column of
// fold markers when folding is on. The editor fills it with the lines in
// view and lays it out; a press on a foldable line's marker asks the editor
// to fold or unfold that line.
class SidebarWidget : public QWidget
{
    Q_OBJECT

public:
    // A line in view: its top in pixels, its number (from 1), whether it
    // starts a block that can be folded, and whether that block is folded.
    struct LineEntry
    {
        int top;
        int number;
        bool foldable;
        bool folded;
    };

    explicit SidebarWidget(QWidget *parent);

    void setLines(const QVector<LineEntry> &lines) { mLines = lines; }
    const QVector<LineEntry> &lines() const { return mLines; }
    // 0 when folding is off.
    void setFoldColumnWidth(int width) { mFoldColumnWidth = width; }
    int foldColumnWidth() const { return mFoldColumnWidth; }

signals:
    void requestToggleFold(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void drawMarkers();

    QVector<LineEntry> mLines;
    QColor mBackgroundColor = Qt::lightGray;
    QColor mLineNumberColor = Qt::black;
    QColor mFoldColumnColor = Qt::white;
    QColor mFoldMarkerColor = Qt::lightGray;
    int mFoldColumnWidth = 0;
    // The column width the two marker pictures were drawn for.
    int mMarkerWidth = 0;
    QPixmap mFoldedMarker;
    QPixmap mOpenMarker;
};
