/*
 * Extends the base page's exploring, resource collection and syncing to the page properties, which
 * the base passes do not receive from here. It also answers whether the page is the home page or
 * needs PHP, and moves per-language texts from the older "mlng" member into the properties while
 * reading.
 */
#include "PageData.h"
#include "Project/ProjectData.h"

#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DataMultiLingualPage.h"
#include "DatasMultilingual/DatasMultilingual.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/SExplorerProject.h"

void PageData::exploreItems(SExplorerProject *explorer)
{
    explorer->beginExplore(SExplorerProject::ELEM_PAGE_PROPERTY);
    explorer->setModified(false);
    mPageProperties.explore(explorer);
    explorer->endExplore();
    const bool propertiesChanged = explorer->isModified();
    BasePageData::exploreItems(explorer);
    // The items' pass starts with a cleared flag: a change of the properties
    // alone must still be written.
    if (propertiesChanged && !explorer->isModified())
        save();
}

void PageData::exploreLinks(SExplorer *explorer)
{
    // The cast gives null for other explorers, which then only run the base pass. A page using the
    // layer as a template counts as linking to it, whatever its items link to.
    auto *links = dynamic_cast<SExplorerLinksAndAnchors *>(explorer);
    if (links && links->isTemplateLayer() && templateUuids().contains(links->pageUid()))
        links->addLinkingPage();
    BasePageData::exploreLinks(explorer);
}

void PageData::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mPageProperties.backgroundImage());
    BasePageData::collectResources(collector);
}

bool PageData::isHomePage(const Project *project) const
{
    return project && project->projectData().homepage() == getUID();
}

bool PageData::isPhpPage(const QString &lang, const ProjectData &projectData) const
{
    // Any one condition suffices; the last two depend on the language, so the same page can be PHP
    // in one language only.
    return mPageProperties.pageExtension() == 1 || mPageProperties.restrictedAccess().isEnabled() ||
           mPageProperties.phpPageBeginning().hasCode(lang) || projectData.phpPageBeginning().hasCode(lang);
}

void PageData::readLegacyTexts()
{
    DatasMultilingual<DataMultiLingualPage> texts;
    context().sync(QStringLiteral("mlng"), texts);
    for (const QString &code : texts.languages()) {
        // The languages are map keys, while get() compares each record's own code; a record where
        // they differ yields null and is skipped, and passing false keeps the loop from adding
        // records.
        const DataMultiLingualPage *record = texts.get(code, false);
        if (!record)
            continue;
        mPageProperties.metaTitle().setPlainText(code, record->title());
        mPageProperties.metaDescription().setPlainText(code, record->description());
        mPageProperties.customName().setPlainText(code, record->customName());
    }
}

void PageData::sync()
{
    BasePageData::sync();
    SContext &c = context();
    c.sync(QStringLiteral("page_properties"), mPageProperties);
    // Runs after the properties are read, so that the older texts are laid over them; the reading
    // check keeps "mlng" from being written by this call.
    if (c.isReading() && c.hasMember(QStringLiteral("mlng")))
        readLegacyTexts();
}
