/*
 * Shows the settings of one page on a row of sheets that work on two records held by the dialog,
 * the page's properties and its record for one screen. The constructor copies both records and
 * keeps references to the originals. When accept finds every sheet valid, it assigns the copies
 * back through those references.
 */
#include "SettingsPageDialog.h"

#include "SettingsProject/BackgroundPageSheet.h"
#include "SettingsProject/ContructionModePageSheet.h"
#include "SettingsProject/CustomHtmlPageSheet.h"
#include "SettingsProject/GeneralMetaPageSheet.h"
#include "SettingsProject/InternalSearchKeywordsPageSheet.h"
#include "SettingsProject/PageExtensionPageSheet.h"
#include "SettingsProject/RestrictedAccessPageSheet.h"

#include <QCoreApplication>

SettingsPageDialog::SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties,
                                       PageResponsiveData &screenRecord, PageData &page)
    : SettingsCategorizedDialog(parent)
    , mProperties(properties)
    , mTarget(properties)
    , mScreenRecord(screenRecord)
    , mScreenTarget(screenRecord)
{
    // The sheets get pointers to the dialog's own copies, so what they store stays here until
    // accept. The page itself is handed as it is to the two sheets that take it.
    setWindowTitle(tr("Current page settings"));
    addSheet(new GeneralMetaPageSheet(tr("SEO and page meta"), &mProperties, &mScreenRecord, &page),
             tr("Title, description ..."));
    addSheet(new BackgroundPageSheet(tr("Background page"), &mProperties, &page));
    addSheet(new InternalSearchKeywordsPageSheet(tr("Internal search keywords"), &mProperties),
             tr("Apply additional keywords to the page"));
    addSheet(new RestrictedAccessPageSheet(tr("Page restricted access"), &mProperties),
             tr("Restricted page access description"));
    addSheet(new PageExtensionPageSheet(tr("Page extension"), &mProperties),
             tr("Use classic HTML extension or PHP"));
    addSheet(
        new CustomHtmlPageSheet(QCoreApplication::translate("HtmlCodeBox", "Custom HTML code"), &mProperties),
        QCoreApplication::translate("HtmlCodeBox", "Add your custom HTML codes"));
    addSheet(new ContructionModePageSheet(tr("Under contruction"), &mProperties), tr("Don't publish page"));
    enableAutoSaveGeometry();
}

void SettingsPageDialog::accept()
{
    // A refusal ends here with both targets untouched and the dialog still open, even if earlier
    // sheets have already stored their input in the copies.
    if (!validateSheets())
        return;
    mTarget = mProperties;
    mScreenTarget = mScreenRecord;
    SettingsCategorizedDialog::accept();
}
