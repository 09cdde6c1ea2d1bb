/*
 * Turns each path into a step, then sorts by step and path to get the order in which files go
 * live. The step comes from the path alone, except for pages, where newToSite also counts.
 */
#include "PlacementOrder.h"

#include "Sitemap/SitemapGenerationObject.h"
#include "WebSynchronization/FullTextIndexSyncInstance.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/PageGenerationObjectMultilangIndex.h"

#include <algorithm>
#include <utility>
#include <vector>

PlacementOrder::Step PlacementOrder::stepOf(const QString &path, bool newToSite)
{
    // Comes before the page test, so that a home page at this path goes last instead of among the
    // other pages.
    if (path == PageGenerationObjectMultilangIndex::filePath())
        return Step::SiteIndex;
    if (path == SitemapGenerationObject::filePath() || FullTextIndexSyncInstance::isIndexFilePath(path))
        return Step::PageList;
    if (PageFileLocation::isPagePath(path))
        return newToSite ? Step::NewPage : Step::ReplacingPage;
    if (path.endsWith(QLatin1String(".css")) || path.endsWith(QLatin1String(".js")))
        return Step::StyleOrScript;
    return Step::Resource;
}

// For example, a replacing page may name a new page, but not the reverse, and two replacing pages
// give false.
bool PlacementOrder::mayName(Step namer, Step named)
{
    // Pages name pages; the other files name only those of earlier steps.
    return namer > named || (namer == named && named == Step::NewPage);
}

QStringList PlacementOrder::sorted(const QStringList &paths,
                                   const std::function<bool(const QString &)> &newToSite)
{
    std::vector<std::pair<Step, QString>> keyed;
    keyed.reserve(size_t(paths.size()));
    for (const QString &path : paths)
        keyed.emplace_back(stepOf(path, newToSite(path)), path);
    // Pairs compare by step first, so the declaration order of the Step values is the placement
    // order.
    std::sort(keyed.begin(), keyed.end());
    QStringList order;
    order.reserve(paths.size());
    for (const auto &file : keyed)
        order.append(file.second);
    return order;
}
