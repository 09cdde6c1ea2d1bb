/*
 * Saves, publishes and styles a button whose look and texts sit in one core object, with the link
 * kept beside it. Reading an older file goes through sync(), which moves the per-language texts
 * into the core, so that publishing and styling work from the core alone. For a page, the core
 * writes the inner HTML, which is then wrapped in the link's anchor, the component's div and the
 * screen visibility wrapper. Style exchange and default content each fill a temporary button and
 * serialize it.
 */
#include "DataItemButtonV2.h"

#include "ComponentItems/Button/ButtonCoreRenderContext.h"
#include "ComponentItems/Button/ButtonCoreSizeEntry.h"
#include "ComponentItems/Button/ButtonDescriptor.h"
#include "ComponentItems/Button/ButtonStyleExchange.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

DataItemButtonV2::DataItemButtonV2()
{
    mCore.overState().enabled() = false;
}

void DataItemButtonV2::updateImageUsages(SExplorerImagePage *explorer)
{
    // The project stays null without an explorer, or when the explorer's project is of another
    // type; both calls below receive that null.
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    mCore.updateImageUsages(project, ButtonCoreSizeEntry::ofComponent(project, this));
}

void DataItemButtonV2::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("button_core"), mCore);
    c.sync(QStringLiteral("link"), mLink);
    // Runs after the reads above because the move needs the records and the core already filled.
    // Data of version 1 that holds "mlng" is converted; data of version 2 is left as read.
    if (c.isReading() && componentVersion() < VERSION_TEXTS_IN_CORE && c.hasMember(QStringLiteral("mlng")))
        moveTextsIntoCore();
}

void DataItemButtonV2::moveTextsIntoCore()
{
    // With the version raised to 2, the test in sync() no longer holds, so old records cannot
    // replace texts edited in the core since.
    setComponentVersion(VERSION_TEXTS_IN_CORE);
    // The per-language records keep their texts as read; they are no longer used.
    for (const QString &code : mMlng.languages()) {
        const DataMultiLingualButtonV2 *record = mMlng.get(code, false);
        if (!record)
            continue;
        mCore.texts().takeLegacyTexts(code, record->coreDatas());
    }
}

void DataItemButtonV2::generateHtml(ItemGenerationContext *context)
{
    ButtonCoreRenderContext render = ButtonCoreRenderContext::ofComponent(context, this, &mCore.respValues());
    QString inner;
    mCore.generateHtml(&inner, &render);
    DataItemBase::generateHtml(context);
    QString classes = cssClasses(context);
    if (mLink.isAnimateClick())
        classes += QStringLiteral(" trvoRipple");
    LinkHtmlBuilder builder(context->componentContext());
    // The three-argument arg() fills the placeholders in one pass, so a percent sign and digit
    // inside the link's HTML or the attributes is not replaced in turn.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), classes, builder.wrapAnchor(mLink, inner));
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemButtonV2::exploreChildren(SExplorer *explorer)
{
    mLink.explore(explorer);
}

void DataItemButtonV2::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemButtonV2::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mCore.normalState().picto());
    mLink.collectResources(collector);
}

ComponentDescriptor DataItemButtonV2::descriptor() const
{
    return buttonDescriptor(QCoreApplication::translate("DataItemButtonV2", "Button zone"));
}

void DataItemButtonV2::exchangeStyle(StyleExchangeRequest &request)
{
    request.label = descriptor().name;
    mCore.exchangeStyle(request);
    if (request.mode != StyleExchangeMode::Apply)
        return;
    ButtonStyleExchange style;
    if (!style.fromUtf8(request.container.xmlDatas()))
        return;
    // The style is applied to a copy: this button stays as it is, and the caller receives the
    // complete restyled component as XML.
    DataItemButtonV2 styled;
    styled.slowCopy(*this);
    styled.mCore.fromString(style.toString());
    request.resultXml = styled.toString().toUtf8();
}

QByteArray DataItemButtonV2::defaultContent(const LangKey &key) const
{
    DataItemButtonV2 button;
    button.mCore.fromUtf8(ButtonCoreDatas::defaultDatas());
    // Set after the default data is read, which could otherwise overwrite the label.
    button.mCore.texts().label().setPlainText(
        key.code(), QCoreApplication::translate("DataItemButtonV2", "My default button"));
    return button.toString().toUtf8();
}

QMap<ScreenResponsive, QSize> DataItemButtonV2::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(165, 28)}};
}
