#pragma once

#include "Inspector/SheetWidget.h"

class DataItemFormV2_InputUpload;
class LineEdit;

// The text tab of the upload input: the label and the tool tip of its
// button in the current language. Each edit is one undoable change that
// renders the input again.
class SheetFormV2_InputUploadTextWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputUploadTextWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    LineEdit *labelEdit() const { return mLabel; }
    LineEdit *tooltipEdit() const { return mTooltip; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    // Null when the edited component is no upload input.
    DataItemFormV2_InputUpload *upload() const;

    LineEdit *mLabel;
    LineEdit *mTooltip;
};
