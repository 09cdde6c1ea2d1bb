#pragma once

#include <QScrollArea>

class PropertyGalleryEntryContentWidget;

// The scroll area around the picture editors' right-hand side.
class PropertyGalleryEntryWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit PropertyGalleryEntryWidget(QWidget *parent = nullptr);

    PropertyGalleryEntryContentWidget *contentWidget() const { return mContent; }

    // As wide as the content needs: the column scrolls down, never sideways.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The width of the content, the scroll bar and the frame.
    int widthFor(int contentWidth) const;

    // Child of the scroll area.
    PropertyGalleryEntryContentWidget *mContent;
};
