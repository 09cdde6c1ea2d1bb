#pragma once

#include <QString>

class BasePageData;
class GenerationPageLangContext;
class Project;
class PublishedPageNames;
class SynchronizationProjectContext;

// Where one page (or layer) in one language goes in a generation, and how
// other pages reach it: its base name (the home page "index", else its
// custom file name, else its uid, made unique in the language's folder by
// PublishedPageNames), its extension ("html", or "php" for a PHP page,
// "php.html" in a preview) and its language folder.
class PageFileLocation
{
public:
    // Nothing is owned; the language context must outlive the location.
    // Compares the page's name with every page of the project: for a single
    // location, out of a generation run.
    PageFileLocation(Project *project, BasePageData *page, const GenerationPageLangContext *language,
                     int generationType);
    // A location in the run of the context, whose names it shares.
    PageFileLocation(SynchronizationProjectContext *context, BasePageData *page,
                     const GenerationPageLangContext *language);

    QString baseName() const { return mBaseName; }
    QString extension() const { return mExtension; }
    QString langFolder() const { return mLangFolder; }
    QString fileName() const;
    QString pagePath() const;
    QString cssFileName() const;
    QString cssPath() const;
    QString shopContentPath() const;
    // The address of this page as written in a page of the given language.
    QString relativeUrlFrom(const GenerationPageLangContext &linking) const;
    // Whether the file of a generated site (path from its root) is one of a
    // page: the page in one of its extensions, or its shop content copy. The
    // other files of a site lie in its resources folder, its root index and
    // sitemap aside.
    static bool isPagePath(const QString &path);

private:
    void locate(Project *project, BasePageData *page, int generationType, const PublishedPageNames &names);

    const GenerationPageLangContext *mLanguage;
    QString mLangFolder;
    QString mBaseName;
    QString mExtension;
};
