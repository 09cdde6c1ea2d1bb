#pragma once

#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"

class PlainTextEdit;

// The main tab of a classic drop-down list: its name, mandatory flag and
// the options of the sheet's language, typed one per line.
class SheetFormListBoxMainWidget : public SheetFormInputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormListBoxMainWidget(QWidget *parent = nullptr);

    PlainTextEdit *elementsEdit() const { return mElements; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    void addElementsRow();

    PlainTextEdit *mElements = nullptr;
};
