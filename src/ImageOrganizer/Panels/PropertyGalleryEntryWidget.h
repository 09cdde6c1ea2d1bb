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

private:
    // Child of the scroll area.
    PropertyGalleryEntryContentWidget *mContent;
};
