#pragma once

#include "ClassCastCache.h"
#include "SExplorer.h"

class InterfaceImageContenair;
class QObject;

// Walks a page document before it is written and lets every object holding
// pictures recompute its picture usages.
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
    ClassCastCache<InterfaceImageContenair> mContainers;
};
