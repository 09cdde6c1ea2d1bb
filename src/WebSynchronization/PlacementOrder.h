#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The order in which the files of a run go live: in the site's folder at the
// end of the run, on the server during the upload. What a file names is in
// place before it, so that no file in place names one that is not: pages name
// their style sheets, scripts, pictures and files, and other pages (their
// links, their menus); style sheets name pictures and fonts; the search
// indexes and the sitemap name pages; the language index names the home
// pages. Hence the steps below, in their order. A page the site lacks (added,
// or under a new file name) goes before the pages replacing those the site
// holds, which may link to it. New pages that name one another go live one
// after the other, but no file the site held names any of them before every
// one is there: the pages replaced and the lists come after.
//
// A file's step follows from its path (the run lays the pages out in the
// site's root and language folders, the rest in its resources folder) and
// from whether the site holds it, so that an upload resumed by a later run
// orders the files an earlier run wrote as that run would.
class PlacementOrder
{
public:
    enum class Step {
        // Pictures, files, libraries, server scripts: they name none of the
        // files that follow.
        Resource,
        // Style sheets and page scripts.
        StyleOrScript,
        NewPage,
        ReplacingPage,
        // The search indexes and the sitemap.
        PageList,
        // The page at the site's root (the language index, or the home page
        // of a site without language folders).
        SiteIndex
    };

    // The step of the file (path from the site's root); newToSite tells
    // whether the site (or the server) lacks it.
    static Step stepOf(const QString &path, bool newToSite);
    // Whether a file of the step namer may name a file of the step named,
    // and so must not go live without it.
    static bool mayName(Step namer, Step named);
    // The paths (from the site's root, each once) in the order they go
    // live: by step, then by path.
    static QStringList sorted(const QStringList &paths,
                              const std::function<bool(const QString &)> &newToSite);
};
