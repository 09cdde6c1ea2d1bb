#pragma once

#include "ComponentItems/Forms/SheetFormCommonLineEditAspectWidget.h"

class ColorPicker;
class QGroupBox;

// The tab shown with the check boxes, switches and radio buttons: the look
// of their labels and the colours of the controls that their form gives all
// of them. A change of the form renders every input of the form again,
// since the controls' colours live in the form's CSS.
class SheetFormCommonCheckBoxAspectWidget : public SheetFormCommonLineEditAspectWidget
{
    Q_OBJECT
public:
    explicit SheetFormCommonCheckBoxAspectWidget(QWidget *parent = nullptr);

    QGroupBox *customColorsBox() const { return mCustomColors; }
    ColorPicker *mainColorPicker() const { return mMain; }
    ColorPicker *secondaryColorPicker() const { return mSecondary; }
    ColorPicker *backgroundColorPicker() const { return mBackground; }

public slots:
    // Records the change of the form's check style; the step renders every
    // input of the form on the page again.
    void onModifyAllInputs();

protected:
    CommonForm_LineEdit_StyleDatas &editedStyle(DataItemForm *form) const override;
    void bindStyle(DataItemForm *form) override;

private:
    ColorPicker *addColorRow(const QString &text);

    QGroupBox *mCustomColors;
    ColorPicker *mMain;
    ColorPicker *mSecondary;
    ColorPicker *mBackground;
};
