/*
 * Turns a code zone into its HTML block and tells the editor how to present, paint and store it.
 * generateHtml() asks mHtml for the text of the context's language, sets it inside a div with the
 * wrapper attributes and classes, and leaves the result in context->html(). The same record
 * answers contentState(), so both follow its enabled switch, but only generation looks at debug
 * mode.
 */
#include "DataItemHtml.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectDebugSettings.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

void DataItemHtml::generateHtml(ItemGenerationContext *context)
{
    DataItemBase::generateHtml(context);
    QString content;
    // The editor's web view never gets the code: a script would run inside the editor.
    if (!context->isEditorView()) {
        Project *project = context->project();
        content = context->componentContext()->replaceLangPlaceholder(
            mHtml.codeForContext(context->langKey().code(), project));
        // In debug mode codeForContext() has already returned an empty text, and the notice takes
        // its place. A zone whose code is switched off gets the notice too, since the switch is
        // not asked here.
        if (project && project->projectData().debugSettings().isEnabled())
            content = ProjectDebugSettings::activeMessage();
    }
    // One arg() call fills the three places in a single pass. With chained calls, a "%1" or "%2"
    // inside the user's code could be taken for a place marker.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), content);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemHtml::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

ComponentDescriptor DataItemHtml::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/html.png");
    descriptor.name = QCoreApplication::translate("DataItemHtml", "Html zone");
    SheetDescriptor mainTab;
    mainTab.icon = QStringLiteral(":/components/html.png");
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetHtmlMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

bool DataItemHtml::supportsFeature(int flag) const
{
    // The flag is tested as bits: a value that holds the banner bit gives true without asking the
    // base class.
    return (flag & FEATURE_BANNER_MODE) || DataItemBase::supportsFeature(flag);
}

ContentState DataItemHtml::contentState(const LangKey &key) const
{
    return mHtml.hasCode(key.code()) ? ContentState::Normal : ContentState::Empty;
}

ItemRenderer *DataItemHtml::renderer()
{
    // If the factory gives no renderer, the pointer stays null and the next call asks again.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererHtml"));
    return mRenderer.get();
}

void DataItemHtml::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("html"), mHtml);
    c.sync(QStringLiteral("HtmlCodeIsLanDependant"), mHtmlCodeIsLanDependant);
}
