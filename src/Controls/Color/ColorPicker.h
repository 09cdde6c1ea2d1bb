#pragma once

#include "ColorPickerButton.h"
#include "Controls/Color/ColorPickerOptions.h"
#include "Properties/WColorRGBA.h"

// A colour button bound to a colour that a component's data owns: a colour
// chosen by the user is written into the bound colour before modified() is
// emitted. Until bound, the picker edits a colour of its own.
class ColorPicker : public ColorPickerButton
{
    Q_OBJECT
public:
    explicit ColorPicker(QWidget *parent = nullptr, const ColorPickerOptions &options = ColorPickerOptions());

    // A copy of the bound colour.
    WColorRGBA wcolor() const { return *mBound; }
    // Writes the colour into the bound one and shows it.
    void setWColor(const WColorRGBA &color);
    // The same without any signal.
    void setWColorMuted(const WColorRGBA &color);
    // Edits the given colour from now on (not owned; null binds the picker's
    // own colour) and shows it, without any signal; nothing is copied.
    void bindWColor(WColorRGBA *color);

public slots:
    void onWColorChanged(const QColor &color);

private:
    WColorRGBA mOwnColor;
    WColorRGBA *mBound;
};
