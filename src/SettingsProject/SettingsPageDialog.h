#pragma once

#include "DatasMultiPart/PagePropertiesDatas.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "SettingsCategorizedDialog.h"

class PageData;

// "Current page settings": the settings of the page being edited on seven
// sheets (its name and meta texts, background, search keywords, restricted
// access, extension, custom code and publication). The sheets edit working
// copies of the page's properties and of its record for the current
// screen; nothing reaches the page until every sheet accepted OK, and
// Cancel drops the copies. The records are not owned and must outlive the
// dialog.
class SettingsPageDialog : public SettingsCategorizedDialog
{
    Q_OBJECT
public:
    SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties, PageResponsiveData &screenRecord,
                       PageData &page);

    void accept() override;

private:
    PagePropertiesDatas mProperties;
    PagePropertiesDatas &mTarget;
    PageResponsiveData mScreenRecord;
    PageResponsiveData &mScreenTarget;
};
