#include "LinkHtmlBuilder.h"

#include "EntityLink.h"
#include "HTMLUtils.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

namespace {

QString attribute(const QString &name, const QString &value)
{
    return QStringLiteral("%1=\"%2\" ").arg(name, HTMLUtils::encodeToHtmlAttribute(value));
}

} // namespace

LinkHtmlBuilder::LinkHtmlBuilder(ComponentGenerationContext *context) : mContext(context) {}

void LinkHtmlBuilder::resolve(const EntityLink &link)
{
    mHref.clear();
    mTarget.clear();
    if (!mContext || mContext->generationType() == 4 || link.isNone())
        return;
    // Each kind of target resolves to its address here as its writer comes;
    // a kind without one gives no address, so the link only runs its script.
}

QString LinkHtmlBuilder::attributes(const EntityLink &link)
{
    resolve(link);
    QString text;
    if (!mTarget.isEmpty())
        text += attribute(QStringLiteral("target"), mTarget);
    if (mDownload)
        text += attribute(QStringLiteral("download"), mHref.section(QLatin1Char('/'), -1));
    const QString script = link.actionJs().onclickText();
    if (!script.isEmpty())
        text += attribute(QStringLiteral("onclick"), script);
    if (link.noFollow())
        text += QStringLiteral("rel=\"nofollow\" ");
    if (script.isEmpty() && mHref.isEmpty())
        return QString();
    return attribute(QStringLiteral("href"), mHref.isEmpty() ? QStringLiteral("javascript:void(0)") : mHref) +
           text;
}
