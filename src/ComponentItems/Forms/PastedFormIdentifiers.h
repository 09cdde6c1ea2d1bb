#pragma once

#include <QMap>
#include <QString>

class BasePageData;
class DragContainerObject;
class Serializable;

// Keeps the forms and inputs pasted, dropped or duplicated together bound to
// each other: each pasted form is named after the uid its copy will have,
// and the inputs pasted with it that named the original form name the copy.
// Without it a copied form and the original would share one identifier
// until the next save, and the copy's inputs would keep posting to the
// original. An input pasted without its form keeps the form it names.
class PastedFormIdentifiers
{
public:
    explicit PastedFormIdentifiers(DragContainerObject &container);

    // To be called with each object of the container and its copy, once the
    // copy has its new uids.
    void rebind(const Serializable *original, Serializable *copy) const;

    // The same for a page or template copied whole, once it has its new
    // uids: its forms and its send-form scripts are named after their new
    // uids, as a save names them, and the inputs that named one of its
    // forms name it again.
    static void rebindCopiedPage(BasePageData &document);

private:
    // The uid of each pasted form's copy.
    QMap<const Serializable *, QString> mCopyUids;
    // The identifier of each pasted form, and its copy's.
    QMap<QString, QString> mCopyIdentifiers;
};
