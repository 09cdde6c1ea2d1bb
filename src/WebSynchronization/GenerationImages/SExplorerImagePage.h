#pragma once

#include "ClassCastCache.h"
#include "SExplorer.h"

#include <QList>
#include <QPair>

class InterfaceImageContenair;
class QObject;
class ReferentielResourcesHandler;
class WebResourceSource;

// Lets every object of a page document holding pictures recompute its
// picture usages before the document is written. An object that names a
// picture or file the project's index lacks (any, while the index could not
// be read) keeps its usages as they are: recomputed without the index, they
// would lose their pictures for good, and the site the pictures published
// for them. Once the index lists what it names, the next refresh recomputes
// them.
class SExplorerImagePage : public SExplorer
{
public:
    // The project is not owned.
    SExplorerImagePage(const QString &pageUid, QObject *project);

    QString pageUid() const { return mPageUid; }
    QObject *project() const { return mProject; }

    // Walks the document (a page's, or a part of one), then lets the objects
    // met recompute their usages.
    void refresh(Serializable *document);

    void handle(Serializable *object) override;

private:
    // Whether the object names a resource the index lacks.
    bool namesLackingResource(Serializable *object);

    QString mPageUid;
    QObject *mProject;
    // Null when the project is none.
    ReferentielResourcesHandler *mResources = nullptr;
    // The objects holding pictures met by the walk, in its order.
    QList<QPair<Serializable *, InterfaceImageContenair *>> mHolders;
    // Whether the walk met a resource the index lacks: only then is each
    // holder looked through.
    bool mLackingMet = false;
    ClassCastCache<InterfaceImageContenair> mContainers;
    ClassCastCache<WebResourceSource> mSources;
};
