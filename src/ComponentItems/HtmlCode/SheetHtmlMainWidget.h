#pragma once

#include "Inspector/SheetWidget.h"

class HtmlCodeBox;

// The code zone's tab: its code record in a code box. Every change is one
// undoable property change that regenerates the zone's view; the code typed
// goes on the change before it, a switch between one code for every language
// and one per language starts a step of its own.
class SheetHtmlMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetHtmlMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    HtmlCodeBox *codeBox() const { return mBox; }

public slots:
    void onChangeHtml();

private:
    HtmlCodeBox *mBox;
    // The change announced next is a switch of the languages' mode.
    bool mLangModeSwitched = false;
};
