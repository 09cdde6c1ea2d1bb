#pragma once

#include "Inspector/SheetWidget.h"

class DataResponsiveComp;
class TextWrappingBox;

// The text-wrap tab: switches text wrapping on for the selected component,
// chooses wrapping round its box or, for an image, round the visible pixels
// of its picture, and sets the wrap margin of the current screen. Each
// change is one undoable property change, and the texts of the page flow
// again at once.
class SheetTextWrappingWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetTextWrappingWidget(QWidget *parent = nullptr);

    TextWrappingBox *wrappingBox() const { return mBox; }
    void loadFromSelection(const SelectionChangeObject &selection) override;

public slots:
    void onModifyCurrentItemMaskWrapping();
    // The margin of the spin box into the current screen's record.
    void onRespDatasChange();
    void onRespDatasChangeMapping(DataResponsiveComp *record);

private:
    DataResponsiveComp *currentRecord() const;

    TextWrappingBox *mBox;
};
