#pragma once

#include "Inspector/SheetWidget.h"

class DataVideoPropertiesWidget;

// The video's tab: what the video plays. Each change is one undoable
// property change.
class SheetVideoMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetVideoMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    DataVideoPropertiesWidget *propertiesWidget() const { return mProperties; }

private:
    DataVideoPropertiesWidget *mProperties;
};
