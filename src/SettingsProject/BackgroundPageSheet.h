#pragma once

#include "BaseSettingsSheet.h"

class ColorPicker;
class ImagePicker;
class PageData;
class PagePropertiesDatas;
class QCheckBox;

// The page's background: its colour (opaque), its picture and whether the
// picture repeats across and down. Edits the dialog's working copy (not
// owned) at once; a picture file picked is imported into the project's
// resources only once the dialog's OK is accepted.
class BackgroundPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    BackgroundPageSheet(const QString &title, PagePropertiesDatas *properties, PageData *page,
                        QWidget *parent = nullptr);

    // Brings the usages of the chosen picture up to date in the working
    // copy; always accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // Imports the picture file picked, then brings its usages up to date.
    void commitAccepted() override;

    ColorPicker *colorPicker() const { return mColor; }
    ImagePicker *imagePicker() const { return mImage; }
    QCheckBox *repeatHorizontalBox() const { return mRepeatHorizontal; }
    QCheckBox *repeatVerticalBox() const { return mRepeatVertical; }

private:
    void refreshImageUsages();

    PagePropertiesDatas *mProperties;
    PageData *mPage;
    ColorPicker *mColor;
    ImagePicker *mImage;
    QCheckBox *mRepeatHorizontal;
    QCheckBox *mRepeatVertical;
};
