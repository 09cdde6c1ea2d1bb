#pragma once

#include "Inspector/SheetWidget.h"

class HtmlCodeBox;

// The code zone's tab: its code record in a code box. Every change is one
// undoable property change that regenerates the zone's view.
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
};
