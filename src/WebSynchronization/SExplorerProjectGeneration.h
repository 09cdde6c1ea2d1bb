#pragma once

#include "ClassCastCache.h"
#include "WebSynchronization/SExplorerProject.h"

class BaseSynchronizableObject;
class EntityLinkSendForm;
class SendFormV2Props;
class SynchronizationProjectContext;
class WebImageUsage;

// The walk of a generation run over the project: registers the forms with
// the page they are met in, marks the sync key of every synchronizable
// object and picture usage met (what is not met has vanished and its files
// are deleted) and hands the run a generation object for every key the
// change log lacks.
class SExplorerProjectGeneration : public SExplorerProject
{
public:
    // The run's context, not owned.
    explicit SExplorerProjectGeneration(SynchronizationProjectContext *context) : mContext(context) {}

    void handle(Serializable *object) override;

private:
    void handleSynchronizable(BaseSynchronizableObject *record);
    // One picture generated per usage key, shared by the usages that meet it.
    void handleImageUsage(WebImageUsage *usage);

    SynchronizationProjectContext *mContext;
    ClassCastCache<EntityLinkSendForm> mSendFormLinks;
    ClassCastCache<SendFormV2Props> mFormsV2;
    ClassCastCache<BaseSynchronizableObject> mSynchronizables;
    ClassCastCache<WebImageUsage> mImageUsages;
};
