#pragma once

#include "BaseSettingsSheet.h"

class PagePropertiesDatas;
class QComboBox;

// The extension of the page's file: HTML, or PHP so that the page can run
// server code. Edits the dialog's working copy (not owned) at once.
class PageExtensionPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    PageExtensionPageSheet(const QString &title, PagePropertiesDatas *properties, QWidget *parent = nullptr);

    // "PHP enabled !" for a PHP page.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

    QComboBox *extensionBox() const { return mExtension; }

private:
    PagePropertiesDatas *mProperties;
    QComboBox *mExtension;
};
