#pragma once

#include "Inspector/SheetWidget.h"

class DataItemGallery;
class QComboBox;

// The gallery's main tab: the button that opens the picture editor, and the
// thumbnail side and spacing of the current screen.
class SheetGalleryMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetGalleryMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;
    QComboBox *thumbnailCombo() const { return mThumbnailWidth; }
    QComboBox *spacingCombo() const { return mSpacing; }

public slots:
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;
    void onModifyThumbnails();
    void onEditImages();

private:
    DataItemGallery *gallery() const;

    QComboBox *mThumbnailWidth;
    QComboBox *mSpacing;
};
