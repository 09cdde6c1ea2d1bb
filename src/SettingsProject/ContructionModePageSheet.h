#pragma once

#include "BaseSettingsSheet.h"

class PagePropertiesDatas;
class QCheckBox;

// Whether the page is under construction: such a page is not published.
// Edits the dialog's working copy (not owned) at once.
class ContructionModePageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    ContructionModePageSheet(const QString &title, PagePropertiesDatas *properties,
                             QWidget *parent = nullptr);

    // "Page not published !" for a page under construction.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

    QCheckBox *underConstructionBox() const { return mUnderConstruction; }

private:
    PagePropertiesDatas *mProperties;
    QCheckBox *mUnderConstruction;
};
