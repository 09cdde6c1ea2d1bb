#include "LinkHtmlBuilder.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "EntityLink.h"
#include "EntityLinkFile.h"
#include "EntityLinkLightBoxImage.h"
#include "EntityLinkMail.h"
#include "EntityRefPage.h"
#include "EntityUrl_www.h"
#include "HTMLUtils.h"
#include "LinkAddressPolicy.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/GenerationImages/ResourceFilePath.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

namespace {

QString linkAttribute(const QString &name, const QString &value)
{
    return QStringLiteral("%1=\"%2\" ").arg(name, HTMLUtils::encodeToHtmlAttribute(value));
}

} // namespace

LinkHtmlBuilder::LinkHtmlBuilder(ComponentGenerationContext *context) : mContext(context) {}

QString LinkHtmlBuilder::pagePrefix(const GenerationPageLangContext &language)
{
    return language.inLangFolder() == 1 ? QStringLiteral("../") : QStringLiteral("./");
}

QString LinkHtmlBuilder::targetFor(bool newWindow)
{
    return newWindow ? QStringLiteral("_blank") : QString();
}

void LinkHtmlBuilder::resolve(const EntityLink &link)
{
    mHref.clear();
    mTarget.clear();
    if (!mContext || mContext->generationType() == 4 || link.isNone())
        return;
    // A target of another class than the kind asks for counts as none.
    const EntityLinkBase *target = link.linkTargetConst();
    switch (link.type()) {
    case LINK_PAGE:
        resolvePage(link);
        break;
    case LINK_URL:
        // A typed address of another scheme than the policy allows gives no link.
        if (auto *url = dynamic_cast<const EntityUrl_www *>(target)) {
            const QString address = mContext->replaceLangPlaceholder(url->url());
            if (LinkAddressPolicy::isAllowed(address)) {
                mHref = address;
                mTarget = targetFor(url->openNewWindow());
            }
        }
        break;
    case LINK_MAIL:
        if (auto *mail = dynamic_cast<const EntityLinkMail *>(target))
            mHref = mail->scheme() + mail->mail();
        break;
    case LINK_LIGHTBOX:
        mHref = imageUrl(mImageUsage);
        break;
    case LINK_FILE:
        if (auto *file = dynamic_cast<const EntityLinkFile *>(target)) {
            if (setFileSource(file->file()))
                mDownload = file->forceDownload();
        }
        break;
    case LINK_LIGHTBOX_IMAGE:
        if (auto *lightbox = dynamic_cast<const EntityLinkLightBoxImage *>(target))
            mHref = imageUrl(&lightbox->imageUsage());
        break;
    default:
        // The other kinds resolve here as their writers come; until then a
        // link of such a kind runs only its script.
        break;
    }
}

void LinkHtmlBuilder::resolvePage(const EntityLink &link)
{
    auto *target = dynamic_cast<const EntityRefPage *>(link.linkTargetConst());
    Project *project = mContext->project();
    BasePage *page = target && project ? project->findBasePage(target->pageUid()) : nullptr;
    if (!page)
        return;
    const GenerationPageLangContext &language = mContext->langContext();
    const PageFileLocation location(project, page->pageData(), &language, mContext->generationType());
    mHref = pagePrefix(language) + location.pagePath();
    const QString anchor = target->anchorUid();
    if (anchor == QLatin1String("top")) {
        mHref += QStringLiteral("#top");
    } else if (!anchor.isEmpty()) {
        auto *webAnchor = dynamic_cast<DataWebAnchor *>(page->findItem(anchor, false));
        const QString id = webAnchor ? webAnchor->htmlId() : QString();
        if (!id.isEmpty())
            mHref += QLatin1Char('#') + id;
    }
    mTarget = targetFor(target->openNewWindow());
}

QString LinkHtmlBuilder::imageUrl(const WebImageUsage *usage) const
{
    Project *project = mContext->project();
    if (!usage || !project)
        return QString();
    RefResourceFileEntry *entry = project->resourcesHandler()->findFile(usage->src());
    return entry ? entry->generationUrl(*usage, mContext, 1) : QString();
}

bool LinkHtmlBuilder::setFileSource(const WebFileSource &file)
{
    Project *project = mContext ? mContext->project() : nullptr;
    RefResourceFileEntry *entry = project ? project->resourcesHandler()->findFile(file.uuidRes()) : nullptr;
    if (!entry)
        return false;
    mHref = ResourceFilePath(entry).url(mContext);
    mDownload = true;
    return true;
}

QString LinkHtmlBuilder::attributes(const EntityLink &link)
{
    mDownload = false;
    resolve(link);
    QString text;
    if (!mTarget.isEmpty())
        text += linkAttribute(QStringLiteral("target"), mTarget);
    if (mDownload)
        text += linkAttribute(QStringLiteral("download"), mHref.section(QLatin1Char('/'), -1));
    const QString script = link.actionJs().onclickText();
    if (!script.isEmpty())
        text += linkAttribute(QStringLiteral("onclick"), script);
    if (link.noFollow())
        text += QStringLiteral("rel=\"nofollow\" ");
    if (script.isEmpty() && mHref.isEmpty())
        return QString();
    return linkAttribute(QStringLiteral("href"),
                         mHref.isEmpty() ? QStringLiteral("javascript:void(0)") : mHref) +
           text;
}

QString LinkHtmlBuilder::wrapAnchor(const EntityLink &link, const QString &innerHtml)
{
    const QString text = attributes(link);
    if (text.isEmpty())
        return innerHtml;
    return QStringLiteral("<a %1 >%2</a>").arg(text, innerHtml);
}
