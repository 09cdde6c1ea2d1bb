#pragma once

#include "Inspector/SheetWidget.h"

class DataItemMenu;
class SubMenuPropertiesWidget;

// The menu's sub-menu tab: the look of the bar's drop-down lists, with their
// text size on the current screen. Disabled on screens where the menu is
// collapsed, since no list of the bar shows there.
class SheetSubMenuWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetSubMenuWidget(QWidget *parent = nullptr);

    void onSheetShown() override;
    void loadFromSelection(const SelectionChangeObject &selection) override;
    SubMenuPropertiesWidget *panel() const { return mPanel; }

public slots:
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;

private:
    DataItemMenu *menu() const;
    // Disabled where the menu is collapsed (no list of the bar shows there).
    void enableForPresentation();

    SubMenuPropertiesWidget *mPanel;
};
