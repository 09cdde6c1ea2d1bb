#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

class LineEdit;
class ResponsiveTrVoIntWidget;

// The main tab of the upload input: its form, the button's width per
// screen, whether a file is required, the largest accepted file and the
// field's name in the form's script.
class SheetFormV2_InputUploadMainWidget : public SheetFormV2InputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputUploadMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    ResponsiveTrVoIntWidget *buttonWidthControl() const { return mButtonWidth; }
    LineEdit *maxUploadEdit() const { return mMaxUpload; }

private:
    ResponsiveTrVoIntWidget *mButtonWidth;
    LineEdit *mMaxUpload;
};
