/*
 * Builds the text of the site's .htaccess and passes it to a GenerationOutputs object, which then
 * records the result under this object's key whether or not a file was written.
 */
#include "HtaccessGenerationObject.h"

#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/HtaccessProjectSyncInstance.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

HtaccessGenerationObject::HtaccessGenerationObject(HtaccessProjectSyncInstance *instance)
    : BaseGenerableObject(instance->syncKey()), mInstance(instance)
{}

bool HtaccessGenerationObject::generate(SynchronizationProjectContext *context)
{
    GenerationOutputs outputs(context);
    const HtaccessProjectProperty &htaccess = context->project()->projectData().htaccess();
    // With the record off, the shop's clean-URL block is not written either.
    if (context->isPublication() && htaccess.content().isEnabled()) {
        QString text;
        // Apache applies rewrite rules in order, so the shop's come before the user's.
        if (htaccess.isEcwidCleanUrlActivated())
            text = DataItemEcwid::htaccessRewriteBlock() + QLatin1Char('\n');
        // The directives may be access rules: the project's debug mode,
        // which drops the custom code of pages, keeps them.
        text += htaccess.content().codeForContext(QString());
        outputs.write(filePath(), text.toUtf8());
    }
    return outputs.record(key());
}
