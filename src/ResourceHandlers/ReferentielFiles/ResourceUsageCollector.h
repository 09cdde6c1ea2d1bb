#pragma once

#include "ImageCollectionReference.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>

class BasePage;
class BaseSynchronizableObject;
class Project;
class Serializable;

// Collects what the project's documents still use: the uids of the imported
// resources their references name, and the image collections of their
// galleries. Components feed it in collectResources. With renaming on, it
// also gives the references it meets the uids of a renaming table (a paste
// from another project).
class ResourceUsageCollector
{
public:
    // Which references count: every resource kind, or files only; any
    // other mode counts none.
    enum Mode { MODE_ALL = 0, MODE_FILES = 2 };

    // Takes the project's languages (none for a null project).
    explicit ResourceUsageCollector(Project *project);

    Project *project() const { return mProject; }
    // The page whose documents are being visited; null for the project document.
    BasePage *currentPage() const { return mCurrentPage; }
    void setCurrentPage(BasePage *page) { mCurrentPage = page; }
    int mode() const { return mMode; }
    void setMode(int mode) { mMode = mode; }
    bool isRenaming() const { return mRenaming; }
    // Old uid -> new uid (possibly empty) given to the references met.
    void setRenaming(bool on, const QMap<QString, QString> &table = {});

    // The project's languages as (code, iso code), for the records that
    // keep resources per language.
    QList<QPair<QString, QString>> languages() const { return mLanguages; }

    // Notes the resource uid of the reference, when it has one and the mode
    // takes its kind, and whether the renaming table holds it; with renaming
    // on, such a uid is replaced and the current page must be saved. True
    // when the reference was changed.
    bool visitResource(BaseSynchronizableObject *reference);
    // Hands every element of the list to the visit. Only a walk that renames
    // takes the list to itself to write into it: any other reads it as it
    // is, a list shared with another copy included, for it may run on the
    // publication's thread while the window reads the same list.
    template<class T, class Visit> void forEach(QList<T> &list, Visit visit) const
    {
        if (mRenaming) {
            for (T &element : list)
                visit(element);
            return;
        }
        for (const T &element : qAsConst(list))
            visit(const_cast<T &>(element));
    }
    // Notes an image collection in use, by its folder key.
    void addImageCollection(const QString &key);
    // Notes an image collection in use with the way to rename it.
    void addImageCollection(const ImageCollectionReference &reference);
    // Notes what the XML kept in the object as it was read (elements of
    // classes this program cannot create) mentions: every resource of the
    // project and every image collection named by one of its texts, or by a
    // word of one. What this program cannot read it cannot know unused.
    void visitKeptXml(Serializable *object);

    // The resource uids in report order (a uid reported twice appears twice).
    QStringList usedUuids() const { return mUsedUuids; }
    // The pages whose references name the uid, in report order (null for
    // the project document); not those whose kept XML names it.
    QList<BasePage *> users(const QString &uid) const { return mUsers.value(uid); }
    QStringList imageCollections() const { return mImageCollections; }
    // The collections noted with a reference, in report order.
    QList<ImageCollectionReference> imageCollectionReferences() const { return mImageCollectionReferences; }
    // Whether a reference was renamed.
    bool hasChanged() const { return mChanged; }
    // Whether a reference to a uid of the renaming table was met.
    bool isFound() const { return mFound; }
    // The pages in which a reference to a uid of the renaming table was met.
    QList<BasePage *> touchedPages() const { return mPages.values(); }

private:
    Project *mProject;
    BasePage *mCurrentPage = nullptr;
    int mMode = MODE_ALL;
    bool mRenaming = false;
    QMap<QString, QString> mRenamingTable;
    QStringList mUsedUuids;
    QHash<QString, QList<BasePage *>> mUsers;
    QStringList mImageCollections;
    QList<ImageCollectionReference> mImageCollectionReferences;
    bool mChanged = false;
    bool mFound = false;
    QSet<BasePage *> mPages;
    QList<QPair<QString, QString>> mLanguages;
    // The collection folders of the project, listed once when kept XML is met.
    QStringList mCollectionFolders;
    bool mCollectionFoldersListed = false;
};
