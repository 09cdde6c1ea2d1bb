#pragma once

#include "NextModalDialog.h"
#include "Project/ProjectData.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "Sitemap/SitemapProperties.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <functional>

// Runs the project settings dialog over the open project on the sheet (its
// shortcut): act edits it as the user does, then OK. The dialog's result.
inline int changeProjectSettings(const QString &sheet,
                                 const std::function<void(SettingsProjectDialog *)> &act)
{
    onNextModalDialog<SettingsProjectDialog>([act](SettingsProjectDialog *dialog) {
        act(dialog);
        dialog->accept();
    });
    return SettingsProjectDialog::execOnSheet(nullptr, sheet);
}

// Gives the site the public address and switches its sitemap on, in the
// project settings as the user does; false when a dialog is not accepted.
inline bool switchSitemapOn(const QString &address)
{
    const int addressSet =
        changeProjectSettings(QStringLiteral("pub_settings"), [&address](SettingsProjectDialog *dialog) {
            dialog->workingCopy().publicationSettings().serverSettings().setPublicAddress(address);
        });
    const int sitemapOn =
        changeProjectSettings(QStringLiteral("sheet_htaccess"), [](SettingsProjectDialog *dialog) {
            dialog->workingCopy().sitemapProperties().setEnabled(true);
        });
    return addressSet == QDialog::Accepted && sitemapOn == QDialog::Accepted;
}
