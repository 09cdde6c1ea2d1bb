/*
 * Builds the PHP block placed at the top of a protected page from the uids allowed on it, and
 * syncs the two stored values, the switch and the uids. The uids are looked up in the project only
 * to find a main login.
 */
#include "RestrictedPageAccess.h"
#include "Project/ProjectData.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccount.h"

#include "PhpCodeHelpers.h"
#include "Project/Project.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

QString RestrictedPageAccess::phpAccessHeader(ComponentGenerationContext *context) const
{
    if (!mEnabled || !context)
        return QString();
    const QString prefix = context->relativeRootPrefix();
    QString mainLogin;
    RestrictedAccount account;
    Project *project = context->project();
    // A main login exists only for a single entry that is a known user: one user with the login
    // "Anna" gives "anna", while two entries, a group or an unknown uid leave it empty.
    if (mEntries.size() == 1 && project &&
        project->projectData().restrictedAccess().findAccount(mEntries.first(), &account) && account.isUser())
        mainLogin = account.login().toLower();
    // Logins and uids come from the project: written as escaped literals.
    QStringList uids;
    for (const QString &uid : mEntries)
        uids.append(PhpCodeHelpers::formatPhpString(uid));
    // The variables are assigned between the two require_once lines, so they are already set when
    // the second script runs. An enabled page without entries still gets the block, with an empty
    // array.
    return QStringLiteral("<?php \n") + QStringLiteral("require_once(__DIR__.'/") + prefix +
           QStringLiteral("trvo_res/generated/trvoCommonPhpPage.php');\n") +
           QStringLiteral("$zq_authorized_main_login = ") + PhpCodeHelpers::formatPhpString(mainLogin) +
           QStringLiteral(";\n") + QStringLiteral("$zq_authorized_uuids = [") + uids.join(QLatin1Char(',')) +
           QStringLiteral("];\n") + QStringLiteral("require_once(__DIR__.'/") + prefix +
           QStringLiteral("trvo_res/standard/php/zqRestrictAccessFct.php');\n") + QStringLiteral("?>\n");
}

void RestrictedPageAccess::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("entries"), mEntries);
}
