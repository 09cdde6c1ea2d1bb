#pragma once

#include "Project/Screens/ScreenResponsive.h"
#include "ResourceHandlers/ReferentielFiles/ImageCollectionReference.h"
#include "Serializable.h"
#include "SmartList.h"

#include <QList>
#include <QString>
#include <QStringList>

class Project;

// The payload in which components (or page documents, for the pages
// clipboard) travel between pages, projects and program instances: the
// objects, and the project they were copied from (its "resources/" and
// "photos/" folders and its work screens). Owns its objects.
//
// A payload read from the clipboard or a drop is outside input: the origin
// it names is used only when it is a project folder of this program.
class DragContainerObject : public Serializable
{
    S_OBJECT(DragContainerObject)
public:
    DragContainerObject() = default;

    int count() const { return mObjects.size(); }
    // The first object; null when there is none.
    Serializable *first() const;
    SmartList<Serializable> &objects() { return mObjects; }
    // Takes ownership of the object.
    void append(Serializable *object) { mObjects.append(object); }

    QString originPathResources() const { return mOriginPathResources; }
    QString originPathCollImgs() const { return mOriginPathCollImgs; }
    QList<ScreenResponsive> originScreens() const { return mOriginScreens; }
    // Records the project as the origin of the objects.
    void setOrigin(Project *project);

    // Re-homes the objects in the receiving project: fresh group ids,
    // records for its missing work screens, new text identifiers, copies of
    // the image collections, and the pictures and files imported into its
    // resources with the objects' uids rewritten. False when the import was
    // cancelled or could not run: the copied collections are removed again
    // and the objects must not be inserted.
    bool prepareImportMimeDatas(Project *project);

    void copy(const Serializable &other) override;
    void sync() override;

private:
    // The origin project folder (cleaned, without trailing "/") when the
    // recorded folders are its "resources/" and "photos/" and it holds a
    // project document; empty otherwise.
    QString trustedOriginFolder() const;
    // Copies each image collection the collector met into the receiving
    // project under a new key; the folders created.
    static QStringList copyImageCollections(const QList<ImageCollectionReference> &references,
                                            const QString &originFolder, Project *project);

    SmartList<Serializable> mObjects;
    QString mOriginPathResources;
    QString mOriginPathCollImgs;
    QList<ScreenResponsive> mOriginScreens;
};
