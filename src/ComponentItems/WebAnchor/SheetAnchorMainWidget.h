#pragma once

#include "Inspector/SheetWidget.h"

class DataWebAnchor;
class LineEdit;

// The inspector tab of a web anchor: its label, from which the id of the
// anchor's element is made. A new label marks the pages that link to the
// anchor modified, so that their links are written again with the new id.
// The edited anchor is not owned.
class SheetAnchorMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetAnchorMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;
    LineEdit *labelEdit() const { return mLabel; }

public slots:
    void onAnchorChange();

private:
    void onLabelEdited();

    LineEdit *mLabel;
    DataWebAnchor *mAnchor = nullptr;
};
