#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QString>

class Project;
class SitemapSyncInstance;

// Writes the site's "sitemap.xml" when the project asks for one: every page
// the search engines may see (not those kept from them, not those behind a
// login), at its full address in the run's first language with the other
// languages as alternates. Search engines read full addresses only: without
// the site's public address no sitemap is written, and the run's warnings
// say why. Otherwise it records no file, so that a sitemap written before
// is removed.
class SitemapGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the project document; not owned.
    explicit SitemapGenerationObject(SitemapSyncInstance *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("SitemapGenerationObject"); }

    // The file's path from the site root.
    static QString filePath() { return QStringLiteral("sitemap.xml"); }
    // The site's public address and a page path joined by exactly one "/".
    static QString pageAddress(const QString &base, const QString &pagePath);

private:
    SitemapSyncInstance *mInstance;
};
