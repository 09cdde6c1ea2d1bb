#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

class LineEdit;

// The main tab base of the check inputs: the input base's rows and the
// visible label of the tab's language.
class SheetFormV2_BaseCheckMainWidget : public SheetFormV2InputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_BaseCheckMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    // Null until the label rows are built.
    LineEdit *labelEdit() const { return mLabelEdit; }

protected:
    // The description and the line edit of the visible label.
    void addLabelRows();

    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    LineEdit *mLabelEdit = nullptr;
};
