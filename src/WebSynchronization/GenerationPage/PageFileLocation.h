#pragma once

#include <QString>

class BasePageData;
class GenerationPageLangContext;
class Project;

// Where one page (or layer) in one language goes in a generation, and how
// other pages reach it: its base name (the home page "index", else its
// custom file name, else its uid), its extension ("html", or "php" for a
// PHP page, "php.html" in a preview) and its language folder.
class PageFileLocation
{
public:
    // Nothing is owned; the language context must outlive the location.
    PageFileLocation(Project *project, BasePageData *page, const GenerationPageLangContext *language,
                     int generationType);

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

private:
    const GenerationPageLangContext *mLanguage;
    QString mLangFolder;
    QString mBaseName;
    QString mExtension;
};
