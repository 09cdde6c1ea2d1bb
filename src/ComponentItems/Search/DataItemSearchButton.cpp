/*
 * Puts a button core inside a clickable wrapper that the site's search scripts recognise by class.
 * The core produces the inner markup and tracks its own image sizes, while the item adds the
 * wrapper, the screen visibility and the request for the search module. New buttons start from the
 * shared default look, changed to a magnifier icon and serialized as their initial content.
 */
#include "DataItemSearchButton.h"

#include "ComponentItems/Button/ButtonCoreRenderContext.h"
#include "ComponentItems/Button/ButtonCoreSizeEntry.h"
#include "ComponentItems/Button/ButtonDescriptor.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

DataItemSearchButton::DataItemSearchButton()
{
    mCore.overState().enabled() = false;
}

void DataItemSearchButton::updateImageUsages(SExplorerImagePage *explorer)
{
    // Without an explorer, or with a project of another type, the core is given a null project.
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    mCore.updateImageUsages(project, ButtonCoreSizeEntry::ofComponent(project, this));
}

void DataItemSearchButton::generateHtml(ItemGenerationContext *context)
{
    // Only real page generation asks for the search scripts; the editor's view leaves the module
    // flag untouched.
    if (!context->isEditorView())
        context->componentContext()->modules().search = true;
    ButtonCoreRenderContext render = ButtonCoreRenderContext::ofComponent(context, this, &mCore.respValues());
    QString inner;
    mCore.generateHtml(&inner, &render);
    DataItemBase::generateHtml(context);
    const QString classes =
        cssClasses(context) + QStringLiteral(" zq-search-action") + QStringLiteral(" trvoRipple");
    // The four values go in with a single arg call, so a percent sign followed by a digit in the
    // button's own markup is not taken for a placeholder.
    const QString html = QStringLiteral("<div %1 %4 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), classes, inner, QString());
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemSearchButton::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemSearchButton::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mCore.normalState().picto());
}

ComponentDescriptor DataItemSearchButton::descriptor() const
{
    return actionButtonDescriptor(QCoreApplication::translate("DataItemSearchButton", "SearchButton zone"));
}

// Configures a temporary button and returns its serialized form, so the same code that saves
// buttons defines the new one. The language plays no part.
QByteArray DataItemSearchButton::defaultContent(const LangKey &key) const
{
    Q_UNUSED(key)
    DataItemSearchButton button;
    // The default look is loaded before the changes below, since loading it later would overwrite
    // them.
    button.mCore.fromUtf8(ButtonCoreDatas::defaultDatas());
    // The default look has a hover colour; a new search button starts without.
    button.mCore.overState().enabled() = false;
    StateButtonProperty &normal = button.mCore.normalState();
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    normal.svgPicto().setType(1);
    normal.svgPicto().setKey(QStringLiteral("search"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));
    normal.pictoSizeResp().setNoRespValue(DEFAULT_ICON_SIZE);
    return button.toString(QString()).toUtf8();
}

QMap<ScreenResponsive, QSize> DataItemSearchButton::defaultSizes() const
{
    // Only the 960 screen is given a starting size here.
    return {{ScreenResponsive(QStringLiteral("960")), QSize(40, 30)}};
}

void DataItemSearchButton::sync()
{
    // The base data comes first, then the members under fixed keys. Saved buttons are found by
    // these exact names, so a renamed key would no longer match them.
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("button_core"), mCore);
    c.sync(QStringLiteral("CommonFormStyleDatas"), mFormStyle);
}
