#pragma once

#include "ComponentItems/Button/SheetButtonTextWidget.h"

// The text tab of the upload input: the label and the tool tip of its
// button in the current language, loaded and stored as the buttons' label
// tab does for any component showing a button core.
class SheetFormV2_InputUploadTextWidget : public SheetButtonTextWidget
{
    Q_OBJECT
public:
    using SheetButtonTextWidget::SheetButtonTextWidget;
};
