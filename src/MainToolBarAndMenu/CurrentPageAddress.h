#pragma once

#include <QString>

// Where the page being edited lies in a generated site of the open project,
// in the current editing language.
class CurrentPageAddress
{
public:
    // The page's path from the site root for a generation type (1 preview,
    // 2 server publication, 3 local publication); empty without a project
    // or a current page.
    static QString pagePath(int generationType);
    // The site's address followed by the page's path; the site's address
    // alone when a layer is edited, since a layer has no page of its own;
    // empty without a site address.
    static QString onSite(const QString &siteAddress, int generationType);
    // The public address of the site published to a server, from the open
    // project's publication settings; empty when none is set.
    static QString publicSiteAddress();
};
