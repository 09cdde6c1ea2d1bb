#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

class DataItemFormV2_InputSelect;
class LineEdit;
class PlainTextEdit;

// The drop-down list's main tab: its form, whether a choice is required,
// the default message and the entries of the tab's language, one per line,
// the field's label in the sent mail and the name under which it is posted.
class SheetFormV2_InputSelectMainWidget : public SheetFormV2InputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputSelectMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    LineEdit *defaultMessageEdit() const { return mDefaultMessage; }
    PlainTextEdit *elementsEdit() const { return mElements; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    void buildListRows();
    DataItemFormV2_InputSelect *editedList() const;

    LineEdit *mDefaultMessage = nullptr;
    PlainTextEdit *mElements = nullptr;
};
