#pragma once

#include "ClassCastCache.h"
#include "SExplorer.h"

class InterfaceImageContenair;
class QObject;

// Walks a page document before it is written and lets every object holding
// pictures recompute its picture usages. While the project's index of
// pictures and files could not be read, the usages stay as they are:
// recomputed from an index that holds nothing, they would lose their
// pictures for good.
class SExplorerImagePage : public SExplorer
{
public:
    // The project is not owned.
    SExplorerImagePage(const QString &pageUid, QObject *project);

    QString pageUid() const { return mPageUid; }
    QObject *project() const { return mProject; }

    void handle(Serializable *object) override;

private:
    QString mPageUid;
    QObject *mProject;
    bool mIndexUnread = false;
    ClassCastCache<InterfaceImageContenair> mContainers;
};
