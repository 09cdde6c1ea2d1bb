#pragma once

#include <QHash>
#include <QList>
#include <QString>

class BasePageData;
class Project;

// The base names under which one language of a generation writes its pages
// (and, in a preview, its layers): unique in the language's folder, so that
// no page overwrites another. Each document asks for its own name; when a
// document met before it asked for the same one (the home page first, then
// the pages in the project's order, then the layers), it gets that name
// followed by "_2", "_3"..., the first one that no document asks for and
// none was given. Names are compared without case, as many servers do.
class PublishedPageNames
{
public:
    // A document published under another name than the one it asked for.
    struct Renaming
    {
        QString uid;
        QString asked;
        QString given;
    };

    PublishedPageNames() = default;
    // The names of the project's documents in the language, for the
    // generation type (1: a preview, which writes the layers too).
    PublishedPageNames(Project *project, const QString &lang, int generationType);

    // The document's base name in this table; its own name when the table
    // does not hold it.
    QString baseName(Project *project, BasePageData *document, const QString &lang) const;
    QList<Renaming> renamings() const { return mRenamings; }

    // The name a document asks for: "index" for the home page, its custom
    // file name for another page, "$master" and "$master_bottom" for the
    // master layers, otherwise its uid made CSS-compliant.
    static QString ownBaseName(Project *project, BasePageData *document, const QString &lang);

private:
    // Given names, by document uid.
    QHash<QString, QString> mNames;
    QList<Renaming> mRenamings;
};
