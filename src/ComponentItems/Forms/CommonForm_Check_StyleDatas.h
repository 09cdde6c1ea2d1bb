#pragma once

#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"

// The look of a second-generation form's check boxes, switches and radio
// buttons: their labels' text look, then whether the form writes its own CSS
// for the controls and that CSS's colours.
class CommonForm_Check_StyleDatas : public CommonForm_LineEdit_StyleDatas
{
    S_OBJECT(CommonForm_Check_StyleDatas)
public:
    bool hasCustomColors() const { return mCustomColors; }
    bool &customColors() { return mCustomColors; }
    void setCustomColors(bool on) { mCustomColors = on; }
    // Checked background and border, hover border, focus ring.
    WColorRGBA &mainColor() { return mColMain; }
    const WColorRGBA &mainColor() const { return mColMain; }
    // Border of an unchecked control.
    WColorRGBA &secondaryColor() { return mColSecondary; }
    const WColorRGBA &secondaryColor() const { return mColSecondary; }
    // Background of an unchecked control; check mark, knob and dot when checked.
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }

    void sync() override;

private:
    bool mCustomColors = true;
    WColorRGBA mColMain = WColorRGBA(QColor(0x39, 0x78, 0xfc));
    WColorRGBA mColSecondary = WColorRGBA(QColor(0x37, 0x78, 0xfc));
    WColorRGBA mColBg = WColorRGBA(Qt::white);
};
