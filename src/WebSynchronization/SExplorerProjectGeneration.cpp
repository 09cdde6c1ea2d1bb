/*
 * Sorts each visited object by type: forms are registered in the run's context, while
 * synchronizable records and image usages may become generation objects. The log links the two
 * handlers: a key is marked met at its first visit, and later visits with that key stop there.
 * Keys the log already holds are marked but queue nothing.
 */
#include "SExplorerProjectGeneration.h"

#include "ComponentItems/Forms/SendFormV2Props.h"
#include "DatasMultiPart/BasePageData.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/GenerationImages/ImageGenerationObject.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/GenerationPage/PageSyncInstance.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

// The tests are independent rather than exclusive, so an object matching several types goes
// through each matching branch.
void SExplorerProjectGeneration::handle(Serializable *object)
{
    if (auto *link = mSendFormLinks.cast(object)) {
        // The address of the sync instance is the key in both maps, which lets a form and its page
        // be found from the same instance. It holds only while the link exists.
        mContext->sendFormLinks().insert(&link->formSyncInstance(), link);
        mContext->formPages().insert(&link->formSyncInstance(), currentPage());
    }
    if (auto *props = mFormsV2.cast(object)) {
        mContext->formsV2().insert(&props->syncInstance(), props);
        mContext->formPages().insert(&props->syncInstance(), currentPage());
    }
    if (auto *record = mSynchronizables.cast(object))
        handleSynchronizable(record);
    if (auto *usage = mImageUsages.cast(object))
        handleImageUsage(usage);
}

void SExplorerProjectGeneration::handleSynchronizable(BaseSynchronizableObject *record)
{
    // Template pages are generated for the preview only; their keys are
    // never recorded by a publication, so nothing is removed for them.
    if (mContext->generationType() != SynchronizationProjectContext::PREVIEW &&
        dynamic_cast<PageSyncInstance *>(record) && currentPage() &&
        currentPage()->kind() == BasePageData::TYPE_TEMPLATE)
        return;
    const QString key = record->syncKey();
    LoggerSynchronization *log = mContext->logger();
    if (key.isEmpty() || log->isKeyMet(key))
        return;
    // Marked before the hasKey() test, so that an unchanged record still counts as present and its
    // key does not become obsolete.
    log->markKeyMet(key);
    if (log->hasKey(key))
        return;
    // A record may have nothing to generate; its key stays marked as met all the same.
    BaseGenerableObject *object = record->createGenerationObject();
    if (!object)
        return;
    object->setPage(currentPage());
    // The context takes ownership and deletes the object when its walk results are cleared or it
    // is destroyed.
    mContext->appendGenerationObject(object);
}

void SExplorerProjectGeneration::handleImageUsage(WebImageUsage *usage)
{
    // A usage without a source names no picture, so no key is marked for it.
    if (usage->isSrcEmpty())
        return;
    const QString key = usage->generationKey();
    LoggerSynchronization *log = mContext->logger();
    if (log->isKeyMet(key))
        return;
    // Met even when its picture left the project: its files stay.
    log->markKeyMet(key);
    if (!mContext->project()->resourcesHandler()->findFile(usage->src()) || log->hasKey(key))
        return;
    mContext->appendGenerationObject(new ImageGenerationObject(usage));
}
