#pragma once

#include "Inspector/SheetWidget.h"

class ButtonV2CoreMultilingualDatas;
class DataMultiLingualButton;
class LineEdit;

// The label tab of the buttons: the label and the tool tip in the current
// language, of a button core or of a classic button (whose tool tip is
// stored as typed). Each edit is one undoable change that renders the button again.
class SheetButtonTextWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetButtonTextWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    // The texts of the selected component's button core; null when it holds none.
    ButtonV2CoreMultilingualDatas *buttonCoreTexts() const;

    LineEdit *labelEdit() const { return mLabel; }
    LineEdit *tooltipEdit() const { return mTooltip; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    // The classic button's record of the sheet's language; null for another component.
    DataMultiLingualButton *classicTexts(bool createIfMissing) const;

    LineEdit *mLabel;
    LineEdit *mTooltip;
};
