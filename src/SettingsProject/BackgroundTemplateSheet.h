#pragma once

#include "BaseSettingsSheet.h"

class ColorPicker;
class PageResponsiveData;
class QSpinBox;
class TemplatePropertiesDatas;

// The template layer's height on the current screen and its colour in the
// editor (opaque). Edits the dialog's working copies (not owned): the
// colour at once, the height when the dialog is accepted.
class BackgroundTemplateSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    BackgroundTemplateSheet(const QString &title, TemplatePropertiesDatas *properties,
                            PageResponsiveData *screenRecord, QWidget *parent = nullptr);

    // Stores the height typed; always accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

    QSpinBox *heightBox() const { return mHeight; }
    ColorPicker *colorPicker() const { return mColor; }

private:
    PageResponsiveData *mScreenRecord;
    QSpinBox *mHeight;
    ColorPicker *mColor;
};
