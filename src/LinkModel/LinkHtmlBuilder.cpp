#include "LinkHtmlBuilder.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "ComponentItems/WebAnchor/PageAnchorIds.h"
#include "EntityLink.h"
#include "EntityLinkFile.h"
#include "EntityLinkLightBoxImage.h"
#include "EntityLinkMail.h"
#include "EntityLinkSendForm.h"
#include "EntityRefAnchor.h"
#include "EntityRefPage.h"
#include "EntitySwitchLang.h"
#include "EntityUrl_www.h"
#include "HTMLUtils.h"
#include "LinkAddressPolicy.h"
#include "LogRecord.h"
#include "Project/BasePage.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/GenerationImages/ResourceFilePath.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

QString linkAttribute(const QString &name, const QString &value)
{
    return QStringLiteral("%1=\"%2\" ").arg(name, HTMLUtils::encodeToHtmlAttribute(value));
}

// The file name a browser saves a download under: the address's last part,
// its percent-encoding undone.
QString downloadName(const QString &href)
{
    return QUrl::fromPercentEncoding(href.section(QLatin1Char('/'), -1).toUtf8());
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
    setHref(QString());
    mTarget.clear();
    if (!mContext || mContext->generationType() == 4 || link.isNone())
        return;
    // A target of another class than the kind asks for counts as none.
    const EntityLinkBase *target = link.linkTargetConst();
    switch (link.type()) {
    case LINK_PAGE:
        resolvePage(link);
        break;
    case LINK_SEND_FORM:
        resolveSendForm(link);
        break;
    case LINK_URL:
        resolveUrl(link);
        break;
    case LINK_MAIL:
        resolveMail(link);
        break;
    case LINK_LIGHTBOX:
        setHref(imageUrl(mImageUsage));
        break;
    case LINK_FILE:
        if (auto *file = dynamic_cast<const EntityLinkFile *>(target)) {
            if (setFileSource(file->file()))
                mDownload = file->forceDownload();
        }
        break;
    case LINK_SWITCH_LANG:
        resolveSwitchLang(link);
        break;
    case LINK_ANCHOR:
        resolveAnchor(link);
        break;
    case LINK_LIGHTBOX_IMAGE:
        if (auto *lightbox = dynamic_cast<const EntityLinkLightBoxImage *>(target))
            setHref(imageUrl(&lightbox->imageUsage()));
        break;
    default:
        break;
    }
}

bool LinkHtmlBuilder::setHref(const QString &href)
{
    // Every address a link resolves to passes here, whatever its kind.
    const bool allowed = LinkAddressPolicy::isAllowed(href);
    if (!allowed) {
        const QString scheme = LinkAddressPolicy::schemeOf(href);
        leaveOut(QStringLiteral("link address of the scheme %1").arg(scheme),
                 QCoreApplication::translate("LinkHtmlBuilder",
                                             "A link of the page \"%1\" to an address of the scheme \"%2:\" "
                                             "was left out: such an address could run a script or show "
                                             "content that is not the site's.")
                     .arg(pageName(), scheme));
    }
    mHref = allowed ? href : QString();
    mHrefAttribute = HTMLUtils::encodeToHtmlAttribute(mHref);
    return allowed;
}

QString LinkHtmlBuilder::pageName() const
{
    BasePage *page = mContext->page();
    return page ? page->displayName() : QString();
}

void LinkHtmlBuilder::leaveOut(const QString &what, const QString &warning) const
{
    LOG_RECORD(LogRecord::Failure)
        << QStringLiteral("%1 refused, page %2, item %3").arg(what, pageName(), mContext->currentItemUid());
    if (SynchronizationProjectContext *run = mContext->syncContext())
        run->addWarningOnce(warning);
}

void LinkHtmlBuilder::resolvePage(const EntityLink &link)
{
    auto *target = dynamic_cast<const EntityRefPage *>(link.linkTargetConst());
    Project *project = mContext->project();
    BasePage *page = target && project ? project->findBasePage(target->pageUid()) : nullptr;
    if (!page)
        return;
    const GenerationPageLangContext &language = mContext->langContext();
    const PageFileLocation location(mContext->syncContext(), page->pageData(), &language);
    mContext->nameFile(location.pagePath());
    QString href = pagePrefix(language) + location.pagePath();
    const QString anchor = target->anchorUid();
    if (anchor == QLatin1String("top")) {
        href += QStringLiteral("#top");
    } else if (!anchor.isEmpty()) {
        // An anchor whose label gives no id is not named from another page.
        auto *webAnchor = dynamic_cast<DataWebAnchor *>(page->findItem(anchor, true));
        if (webAnchor && !webAnchor->htmlId().isEmpty())
            href += QLatin1Char('#') + PageAnchorIds(page).id(anchor);
    }
    setHref(href);
    mTarget = targetFor(target->openNewWindow());
}

void LinkHtmlBuilder::resolveUrl(const EntityLink &link)
{
    auto *url = dynamic_cast<const EntityUrl_www *>(link.linkTargetConst());
    if (!url)
        return;
    if (setHref(mContext->replaceLangPlaceholder(url->url())))
        mTarget = targetFor(url->openNewWindow());
}

void LinkHtmlBuilder::resolveMail(const EntityLink &link)
{
    auto *mail = dynamic_cast<const EntityLinkMail *>(link.linkTargetConst());
    if (!mail)
        return;
    // Without a scheme of its own the address would stand alone in the
    // href, naming whatever scheme it likes.
    if (mail->scheme().isEmpty()) {
        leaveOut(QStringLiteral("mail link of the device %1").arg(mail->deviceType()),
                 QCoreApplication::translate("LinkHtmlBuilder",
                                             "A mail link of the page \"%1\" was left out: its device (%2) "
                                             "is not e-mail, phone or text message.")
                     .arg(pageName(), QString::number(mail->deviceType())));
        return;
    }
    setHref(mail->scheme() + mail->mail());
}

void LinkHtmlBuilder::resolveSendForm(const EntityLink &link)
{
    auto *target = dynamic_cast<const EntityLinkSendForm *>(link.linkTargetConst());
    if (!target)
        return;
    const QString form = target->formSyncInstance().uuidSendButton();
    // The call is the program's own: only the form's id is escaped.
    mHref = QStringLiteral("javascript:TrvoForm.send('%1')").arg(form);
    mHrefAttribute =
        QStringLiteral("javascript:TrvoForm.send('%1')").arg(HTMLUtils::encodeToHtmlAttribute(form));
}

void LinkHtmlBuilder::resolveSwitchLang(const EntityLink &link)
{
    auto *target = dynamic_cast<const EntitySwitchLang *>(link.linkTargetConst());
    Project *project = mContext->project();
    BasePage *page = mContext->page();
    if (!target || !project || !page || !project->langSettings().isMultilangEnabled())
        return;
    GenerationPageLangContext language = mContext->langContext();
    if (!language.setLang(project->langSettings(), target->lang()) || !language.hasLang())
        return;
    const PageFileLocation location(mContext->syncContext(), page->pageData(), &language);
    mContext->nameFile(location.pagePath());
    setHref(location.relativeUrlFrom(mContext->langContext()));
}

void LinkHtmlBuilder::resolveAnchor(const EntityLink &link)
{
    auto *target = dynamic_cast<const EntityRefAnchor *>(link.linkTargetConst());
    if (!target)
        return;
    if (target->anchorUid() == QLatin1String("top")) {
        setHref(QStringLiteral("#top"));
        return;
    }
    // The id the anchor's element carries on the page written; none for an
    // anchor that is not on it.
    const QString id = PageAnchorIds(mContext->page()).id(target->anchorUid());
    if (!id.isEmpty())
        setHref(QLatin1Char('#') + id);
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
    setHref(ResourceFilePath(entry).url(mContext));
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
        text += linkAttribute(QStringLiteral("download"), downloadName(mHref));
    const QString script = link.actionJs().onclickText();
    if (!script.isEmpty())
        text += linkAttribute(QStringLiteral("onclick"), script);
    if (link.noFollow())
        text += QStringLiteral("rel=\"nofollow\" ");
    if (script.isEmpty() && mHref.isEmpty())
        return QString();
    return QStringLiteral("href=\"%1\" ")
               .arg(mHref.isEmpty() ? QStringLiteral("javascript:void(0)") : mHrefAttribute) +
           text;
}

QString LinkHtmlBuilder::wrapAnchor(const EntityLink &link, const QString &innerHtml)
{
    const QString text = attributes(link);
    if (text.isEmpty())
        return innerHtml;
    return QStringLiteral("<a %1 >%2</a>").arg(text, innerHtml);
}

QString LinkHtmlBuilder::wrapZone(EntityLink &link, const QString &wrapperAttributes, const QString &classes,
                                  const QString &innerHtml)
{
    if (link.type() == LINK_LIGHTBOX_IMAGE) {
        if (auto *target = dynamic_cast<EntityLinkLightBoxImage *>(link.linkTarget())) {
            attributes(link);
            return QStringLiteral("<div class='trvo-lightbox' ") + target->settings().htmlAttributes() +
                   QStringLiteral(" ><a %1 class='%2' href='%3' title=\"%4\">%5</a></div>")
                       .arg(wrapperAttributes, classes, HTMLUtils::encodeToHtmlAttribute(href()), QString(),
                            innerHtml);
        }
        // A lightbox link without its picture is written as a plain zone:
        // the zone stays on the page.
    }
    const QString html = QStringLiteral("<div %1 class='%2' %3 >%4</div>")
                             .arg(wrapperAttributes, classes, QString(), innerHtml);
    return wrapAnchor(link, html);
}
