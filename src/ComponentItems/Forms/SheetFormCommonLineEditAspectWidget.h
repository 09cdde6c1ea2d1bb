#pragma once

#include "Inspector/SheetWidget.h"

class CommonForm_LineEdit_StyleDatas;
class DataItemForm;
class Label;
class TextFontPropertyWidget;

// The tab shown with the text inputs that edits the text look their form
// gives all of them. The controls write into the form's style record in
// place; the change is then recorded as a change of the form, which may lie
// in the page's template. The list and check inputs' style tabs derive
// from it.
class SheetFormCommonLineEditAspectWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormCommonLineEditAspectWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    Label *infoLabel() const { return mInfo; }
    TextFontPropertyWidget *fontControl() const { return mFont; }

protected slots:
    // A control wrote into the form's style.
    virtual void onStyleModified();

protected:
    // The form's style record this tab edits.
    virtual CommonForm_LineEdit_StyleDatas &editedStyle(DataItemForm *form) const;
    // Binds the controls to the form's style; an override calls the base.
    virtual void bindStyle(DataItemForm *form);

private:
    Label *mInfo;
    TextFontPropertyWidget *mFont;
};
