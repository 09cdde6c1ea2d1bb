#pragma once

#include "ClassCastCache.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QStringList>

class BaseSynchronizableObject;
class EntityLinkSendForm;
class FormV2SyncInstance;
class Project;
class SendFormV2Props;
class SynchronizationProjectContext;
class WebImageCollectionUsage;
class WebImageUsage;

// The walk of a generation run over the project: registers the forms with
// the page they are met in, marks the sync key of every synchronizable
// object, picture usage and collection usage met (what is not met has vanished and its files
// are deleted) and hands the run a generation object for every key that is
// not up to date (SynchronizationProjectContext::isUpToDate), and for the
// script of every form lying on a template.
class SExplorerProjectGeneration : public SExplorerProject
{
public:
    // The run's context, not owned.
    explicit SExplorerProjectGeneration(SynchronizationProjectContext *context)
        : SExplorerProject(Visit::ReadsOnly), mContext(context)
    {}

    // Walks the project document, then every page document. A page that
    // has not changed since the last walk of the change log, holds no form
    // and whose every key the log still records is not walked again: the
    // keys it met then are marked met.
    void walk(Project *project);
    void handle(Serializable *object) override;

private:
    // What the keys of a page depend on besides its document.
    QString runSignature() const;
    // Marks the remembered keys met when they are all up to date.
    bool markRemembered(const QStringList *keys);
    // Notes the key met in the page walked and in the run; true the first
    // time the run meets a key that is not up to date: its files are to be made.
    bool meetKey(const QString &key);
    void handleSynchronizable(BaseSynchronizableObject *record);
    // One picture generated per usage key, shared by the usages that meet it.
    void handleImageUsage(WebImageUsage *usage);
    // One set of renditions per collection usage key, however many usages meet it.
    void handleImageCollectionUsage(WebImageCollectionUsage *usage);

    SynchronizationProjectContext *mContext;
    ClassCastCache<EntityLinkSendForm> mSendFormLinks;
    ClassCastCache<SendFormV2Props> mFormsV2;
    ClassCastCache<BaseSynchronizableObject> mSynchronizables;
    ClassCastCache<FormV2SyncInstance> mFormV2Scripts;
    ClassCastCache<WebImageUsage> mImageUsages;
    ClassCastCache<WebImageCollectionUsage> mCollectionUsages;
    // The keys met in the page being walked, and whether it holds a form.
    QStringList mPageKeys;
    bool mPageHasForm = false;
};
