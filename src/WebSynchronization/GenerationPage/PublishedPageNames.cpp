/*
 * Settles the file names of one language before its pages are written. The constructor lists the
 * documents in claiming order, asks ownBaseName for each one's wish, lets StringUtils::uniqueNames
 * resolve clashes, and stores the results by uid along with a list of those that changed.
 * Afterwards baseName only looks names up. An empty table, from the default constructor or a null
 * project, makes baseName answer with the document's own name, not compared with the others.
 */
#include "PublishedPageNames.h"

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "HTMLUtils.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "StringUtils.h"

#include <algorithm>

namespace {

// The documents in the order in which they claim their names.
QList<BasePage *> claimingOrder(Project *project, int generationType)
{
    QList<BasePage *> documents;
    Page *home = project->homePage();
    documents.append(home);
    for (Page *page : project->pages()) {
        // The home page is already first; listed twice, it would ask for index twice and its
        // stored name would become index_2.
        if (page != home)
            documents.append(page);
    }
    // Layers are written in a preview only.
    if (generationType == 1) {
        for (PageTemplate *layer : project->templates())
            documents.append(layer);
    }
    // Drops a missing home page and documents without data, since ownBaseName reads the data.
    documents.erase(
        std::remove_if(documents.begin(), documents.end(),
                       [](const BasePage *document) { return !document || !document->pageData(); }),
        documents.end());
    return documents;
}

} // namespace

PublishedPageNames::PublishedPageNames(Project *project, const QString &lang, int generationType)
{
    if (!project)
        return;
    const QList<BasePage *> documents = claimingOrder(project, generationType);
    QStringList asked;
    for (BasePage *document : documents)
        asked.append(ownBaseName(project, document->pageData(), lang));
    const QStringList given = StringUtils::uniqueNames(asked);
    for (int i = 0; i < documents.size(); ++i) {
        // The three lists share one index. If another page asks for index after the home page, it
        // gets, say, index_2 and is recorded as renamed.
        if (given.at(i) != asked.at(i))
            mRenamings.append({documents.at(i)->uid(), asked.at(i), given.at(i)});
        mNames.insert(documents.at(i)->uid(), given.at(i));
    }
}

QString PublishedPageNames::baseName(Project *project, BasePageData *document, const QString &lang) const
{
    const auto found = mNames.constFind(document->getUID());
    return found != mNames.cend() ? found.value() : ownBaseName(project, document, lang);
}

QString PublishedPageNames::ownBaseName(Project *project, BasePageData *document, const QString &lang)
{
    QString name;
    if (auto *page = dynamic_cast<PageData *>(document)) {
        if (page->isHomePage(project))
            name = QStringLiteral("index");
        else
            name = page->properties().customFileName(lang);
    } else if (auto *layer = dynamic_cast<PageTemplateData *>(document)) {
        if (layer->isMaster(project))
            name = QStringLiteral("$master");
        else if (layer->isMasterBottom(project))
            name = QStringLiteral("$master_bottom");
    }
    // Other layers and pages without a custom name end here.
    if (name.isEmpty())
        name = HTMLUtils::formatCompliantcssId(document->getUID());
    return name;
}
