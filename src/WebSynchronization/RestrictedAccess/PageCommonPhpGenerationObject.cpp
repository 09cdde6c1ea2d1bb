/*
 * Generates the PHP file that holds the accounts and the login form's texts as two global
 * variables. In a publication, generate() takes the accounts and localized texts from the
 * project's data, has the two helpers turn them into nested maps, formats these as PHP, and passes
 * the result to GenerationOutputs to be written and recorded under the key. In a preview it
 * records the key and stops before any account is read.
 */
#include "PageCommonPhpGenerationObject.h"

#include "HTMLUtils.h"
#include "PageCommonPhpSyncInstance.h"
#include "PhpCodeHelpers.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "RestrictedAccount.h"
#include "SmtMultiLangTextItem.h"
#include "WebMessages/ProjectLocalizedMessages.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QMap>
#include <QVariantList>

namespace {

// The users by lower-cased login (a later user replaces an earlier one with
// the same login), each with the uids of the groups that list it, the group
// met last first.
QVariantMap commonPhpAuthChain(const QList<RestrictedAccount> &accounts)
{
    QMap<QString, QStringList> groupsOfMember;
    // Points into the accounts list, which must stay unchanged while the map is used.
    QMap<QString, const RestrictedAccount *> usersByLogin;
    for (const RestrictedAccount &account : accounts) {
        if (account.isGroup()) {
            const QStringList members = account.groupMembers();
            // Prepending puts later groups first: if G1 and then G2 list the user U, U's groups
            // are G2, G1.
            for (const QString &member : members)
                groupsOfMember[member].prepend(account.getUID());
        } else if (account.isUser() && !account.login().isEmpty()) {
            // A user without a login gets no entry. With "Anna" followed by "anna", only the
            // second user remains, under the key "anna".
            usersByLogin.insert(account.login().toLower(), &account);
        }
    }
    // Built only after the loop has seen every account, since a group may come after its members
    // in the list. Groups get no entry of their own, and a member uid that matches no kept user is
    // ignored.
    QVariantMap chain;
    for (auto it = usersByLogin.cbegin(); it != usersByLogin.cend(); ++it) {
        const RestrictedAccount *user = it.value();
        QVariantList auth;
        const QStringList groups = groupsOfMember.value(user->getUID());
        for (const QString &group : groups)
            auth << group;
        // The user's own uid comes last: the example above gives G2, G1, U. A user in no group has
        // just this one.
        auth << user->getUID();
        QVariantMap entry;
        entry.insert(QStringLiteral("login"), it.key());
        entry.insert(QStringLiteral("uuid"), user->getUID());
        entry.insert(QStringLiteral("hash"), user->password().hash());
        entry.insert(QStringLiteral("auth"), auth);
        chain.insert(user->getUID(), entry);
    }
    return chain;
}

// The login form's texts by language code: the site's fixed texts of the
// language, with those the project replaces in that language.
QVariantMap commonPhpMessages(const QList<GenerationPageLangContext> &languages,
                              ProjectLocalizedMessages &localized)
{
    // Pairs each message number with the project's own text for it; the pointers refer to the
    // caller's object.
    const QList<QPair<int, SmtMultiLangTextItem *>> replaced = {
        {TrVoWebMessagesMgr::RESTRICT_WELCOME, &localized.messageWelcome()},
        {TrVoWebMessagesMgr::RESTRICT_LOGIN, &localized.labelLogin()},
        {TrVoWebMessagesMgr::RESTRICT_PASSWORD, &localized.labelPassword()},
        {TrVoWebMessagesMgr::RESTRICT_AUTH_FAILED, &localized.errorAuthentication()}};
    QVariantMap messages;
    for (const GenerationPageLangContext &language : languages) {
        QVariantMap texts;
        // The fixed texts go in first so that the project's texts can replace them. They may come
        // from another language than the project's texts, which are looked up by lang() alone.
        TrVoWebMessagesMgr::fillMessages(texts, language.messagesLangOrLang());
        for (const auto &pair : replaced) {
            const QString text = pair.second->toPlainText(language.lang());
            // An empty project text leaves the fixed one in place.
            if (!text.isEmpty())
                TrVoWebMessagesMgr::setMessage(texts, pair.first, text);
        }
        messages.insert(language.lang(), texts);
    }
    return messages;
}

} // namespace

// Takes only the sync key from the instance and does not keep the pointer.
PageCommonPhpGenerationObject::PageCommonPhpGenerationObject(PageCommonPhpSyncInstance *instance)
    : BaseGenerableObject(instance->syncKey())
{}

QString PageCommonPhpGenerationObject::commonPhpFilePath()
{
    return QStringLiteral("trvo_res/") + QStringLiteral("generated/trvoCommonPhpPage.php");
}

bool PageCommonPhpGenerationObject::generate(SynchronizationProjectContext *context)
{
    if (!context->isPublication()) {
        // Recording an empty file list makes the preview succeed without writing hashes to disk.
        context->logger()->setGeneratedFiles(key(), QStringList());
        return true;
    }
    ProjectData &document = context->project()->projectData();
    QVariantMap root;
    root.insert(QStringLiteral("auth_chain"), commonPhpAuthChain(document.restrictedAccess().accounts()));
    // New at each generation, so the file's content differs even when no account has changed.
    root.insert(QStringLiteral("unid"), HTMLUtils::generateUUID());
    // The text has no closing PHP tag, so no stray blank after one can be sent to the browser when
    // the file is included.
    const QString text =
        QStringLiteral("<?php\n") + QStringLiteral("$global_trevandi_auth_chain=") +
        PhpCodeHelpers::formatPhpMap(root) + QStringLiteral(";\n") +
        QStringLiteral("$global_trevandi_messages=") +
        PhpCodeHelpers::formatPhpMap(commonPhpMessages(context->languages(), document.localizedMessages())) +
        QStringLiteral(";\n");
    // A file that cannot be written fails the run and stays unrecorded, so
    // that the next run writes it again.
    GenerationOutputs outputs(context);
    outputs.write(commonPhpFilePath(), text.toUtf8());
    return outputs.record(key());
}
