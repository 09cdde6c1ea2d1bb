/*
 * Shows which of the project's accounts may see a page and writes the choice back on OK. The
 * constructor copies the open project's accounts, resolves the page's stored uids against that
 * copy and fills the list with the accounts found. Saving goes the other way, from listed accounts
 * to uids.
 */
#include "RestrictedAccessPageSheet.h"

#include "DatasMultiPart/PagePropertiesDatas.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccountListWidget.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

RestrictedAccessPageSheet::RestrictedAccessPageSheet(const QString &title, PagePropertiesDatas *properties,
                                                     QWidget *parent)
    : BaseSettingsSheet(title, parent), mProperties(properties)
{
    setObjectName(QStringLiteral("RestrictedAccessPageSheet"));
    resize(658, 667);
    // With no open project the copy stays empty, so no stored uid is found and the list starts
    // empty.
    if (Project *project = ProjectProxyGlobal::currentProject())
        mProjectAccounts = project->projectData().restrictedAccess().accounts();
    auto *layout = new QVBoxLayout(this);
    mEnabled = new QGroupBox(tr("Activate restricted access on this page"), this);
    mEnabled->setObjectName(QStringLiteral("gb_enabled_restricted_access"));
    mEnabled->setCheckable(true);
    layout->addWidget(mEnabled);
    auto *boxLayout = new QVBoxLayout(mEnabled);
    auto *description = new QLabel(tr("Restricted access page description label"), mEnabled);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    boxLayout->addWidget(description);
    mList = new RestrictedAccountListWidget(mEnabled);
    mList->setObjectName(QStringLiteral("restrictedList"));
    mList->setMinimumHeight(250);
    mList->setMaximumWidth(300);
    boxLayout->addWidget(mList);

    // The pointers lead into mProjectAccounts, which must not change while the map is in use. If
    // two accounts share a uid, the later one wins.
    QHash<QString, const RestrictedAccount *> byUid;
    for (const RestrictedAccount &account : qAsConst(mProjectAccounts))
        byUid.insert(account.getUID(), &account);
    QList<RestrictedAccount> listed;
    const QStringList entries = properties->restrictedAccess().entries();
    // An unknown uid gives a null pointer and is skipped; the order of the entries is kept. With
    // accounts a and b, the entries b, x, a list b, a.
    for (const QString &uid : entries)
        if (const RestrictedAccount *account = byUid.value(uid))
            listed.append(*account);
    mEnabled->setChecked(properties->restrictedAccess().isEnabled());
    // The list is given the member's address, so the source must not be a local copy.
    mList->setSourceAccounts(&mProjectAccounts);
    mList->setAccounts(listed, AccountListWidget::Mode::PageEntries);
}

bool RestrictedAccessPageSheet::validAndSave(SettingsSheetValidationStatus *)
{
    RestrictedPageAccess &access = mProperties->restrictedAccess();
    access.setEnabled(mEnabled->isChecked());
    // Stored even when the box is unticked, so turning the protection off does not lose the chosen
    // accounts.
    access.setEntries(mList->accountUids());
    return true;
}
