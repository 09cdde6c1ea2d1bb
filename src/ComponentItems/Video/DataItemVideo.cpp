/*
 * Builds the page markup of a video component and keeps its data. generateHtml picks the content
 * by the kind held in mVideo: the embed markup of an online video, or a video element that
 * filesHtml fills with one source per playable file; a wrapper div and the screen visibility go
 * around it. In sync an older stored form is folded into mVideo before the current one is read, so
 * the rest of the code has a single form to deal with.
 */
#include "DataItemVideo.h"

#include "ComponentItems/Video/VideoEmbedCode.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/ResourceFilePath.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

QString DataItemVideo::filesHtml(ItemGenerationContext *context)
{
    QString html = QStringLiteral("<video style=\"width:100%;height:100%\" controls=\"controls\">\n");
    for (const WebFileSource &file : mVideo.files()) {
        const QString address = ResourceFilePath::mediaSourceUrl(context->componentContext(), file);
        // A file whose type is not recognised is left out; the others keep their order, in which a
        // browser tries the sources.
        const QString mime = videoMimeType(address);
        if (!mime.isEmpty())
            html += QStringLiteral("<source src=\"%1\" type=%2>\n")
                        .arg(HTMLUtils::encodeToHtmlAttribute(address), mime);
    }
    html += QStringLiteral("</video>\n");
    return html;
}

void DataItemVideo::generateHtml(ItemGenerationContext *context)
{
    DataItemBase::generateHtml(context);
    QString content;
    if (!context->isEditorView()) {
        if (mVideo.isKind(DataVideoProperties::VideoKind::Online))
            content = videoEmbedHtml(
                mVideo.htmlCode().codeForContext(context->langKey().code(), context->project()));
        else if (mVideo.isKind(DataVideoProperties::VideoKind::Files))
            content = filesHtml(context);
    }
    // One arg call fills the three places at once, so percent signs in the embed code are not
    // taken for places to fill.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), content);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemVideo::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemVideo::removeLanguage(const QString &code)
{
    mMlng.remove(code);
}

void DataItemVideo::collectResources(ResourceUsageCollector *collector)
{
    // Files are visited whatever the kind, since they are kept while the video is set to online.
    collector->forEach(mVideo.files(), [collector](WebFileSource &file) { collector->visitResource(&file); });
}

ComponentDescriptor DataItemVideo::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/video.png");
    descriptor.name = QCoreApplication::translate("DataItemVideo", "Video zone");
    SheetDescriptor mainTab;
    mainTab.icon = QStringLiteral(":/components/video.png");
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetVideoMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

ContentState DataItemVideo::contentState(const LangKey &key) const
{
    return mVideo.isEmpty(key.code()) ? ContentState::Empty : ContentState::Normal;
}

ItemRenderer *DataItemVideo::renderer()
{
    // Asked for again on each call while the factory gives none; the item keeps ownership of the
    // result.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererVideo"));
    return mRenderer.get();
}

void DataItemVideo::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    // Read before data_video, whose values therefore have the last word; an empty old code changes
    // nothing, and the old member is not written.
    if (c.isReading() && c.hasMember(QStringLiteral("code"))) {
        HtmlCode legacy;
        c.sync(QStringLiteral("code"), legacy);
        if (!legacy.sharedCode().isEmpty()) {
            mVideo.setKind(DataVideoProperties::VideoKind::Online);
            mVideo.htmlCode() = legacy;
        }
    }
    c.sync(QStringLiteral("data_video"), mVideo);
}
