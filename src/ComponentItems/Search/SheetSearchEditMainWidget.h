#pragma once

#include "Inspector/SheetWidget.h"

class TextFontPropertyWidget;

// The search field's main tab: the font, size per screen and colour of the
// field's text.
class SheetSearchEditMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetSearchEditMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    TextFontPropertyWidget *fontControl() const { return mFont; }

private:
    TextFontPropertyWidget *mFont;
};
