#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

// A main tab of the test input with every row of the input base, built and
// loaded as the inputs' own tabs do.
class TestFormV2InputMainWidget : public SheetFormV2InputMainWidget
{
public:
    static SheetWidget *make() { return new TestFormV2InputMainWidget; }

    TestFormV2InputMainWidget()
    {
        addMailLabelRow();
        addPlaceholderRow();
        addMandatoryRow();
        addMaxCharsRow();
        addPhpNameRow();
        finishLayout();
    }
    void loadFromSelection(const SelectionChangeObject &) override { loadInputControls(); }
};
