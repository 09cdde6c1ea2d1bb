/*
 * Serves the components of one page in one language: it answers their questions about the run, the
 * project and the language, and gathers the shared CSS and style sheet links they ask for.
 * Questions about the run go through the sync context and get a neutral answer when it is null.
 * Rules and links pile up while components are written, so a reader sees only what was added
 * before its call.
 */
#include "ComponentGenerationContext.h"
#include "Project/ProjectData.h"

#include "Project/Project.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

ComponentGenerationContext::ComponentGenerationContext(SynchronizationProjectContext *syncContext,
                                                       BasePage *page,
                                                       const GenerationPageLangContext &langContext)
    : mSyncContext(syncContext), mLangContext(langContext), mPage(page)
{
    // The key is filled once; the language context has no setter here, so the two keep agreeing.
    mLangKey.setCode(langContext.lang());
    mLangKey.setIsoCode(langContext.isoCode());
}

Project *ComponentGenerationContext::project() const
{
    return mSyncContext ? mSyncContext->project() : nullptr;
}

int ComponentGenerationContext::generationType() const
{
    return mSyncContext ? mSyncContext->generationType() : 0;
}

QList<GenerationScreenPair> ComponentGenerationContext::screenPairs() const
{
    return mSyncContext ? mSyncContext->screenList().pairs() : QList<GenerationScreenPair>();
}

QString ComponentGenerationContext::relativeRootPrefix() const
{
    Project *p = project();
    return p ? p->projectData().relativeRootPrefix(mLangContext) : QStringLiteral("./");
}

QString ComponentGenerationContext::webMessage(int id) const
{
    return TrVoWebMessagesMgr::text(id, mLangContext.messagesLangOrLang());
}

QString ComponentGenerationContext::replaceLangPlaceholder(const QString &text) const
{
    return QString(text).replace(QLatin1String("{{lang}}"), mLangContext.isoCode());
}

void ComponentGenerationContext::addSharedCssRule(const QString &rule)
{
    // The set answers the lookup while the string keeps first-added order, which matters in the
    // CSS cascade. Rules are compared as exact text.
    if (!mSharedCssRules.contains(rule)) {
        mSharedCssRules.insert(rule);
        mExtraCss += rule + QLatin1Char('\n');
    }
}

void ComponentGenerationContext::addStyleSheetLink(const QString &url)
{
    if (!url.isEmpty() && !mStyleSheetLinks.contains(url))
        mStyleSheetLinks.append(url);
}

QStringList ComponentGenerationContext::withStyleSheetLinks(const QStringList &links) const
{
    QStringList all = links;
    // Given links a, b and stored links b, c give a, b, c.
    for (const QString &url : mStyleSheetLinks) {
        if (!all.contains(url))
            all.append(url);
    }
    return all;
}
