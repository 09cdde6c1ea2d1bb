/*
 * Renews the identifiers of translatable texts; a local style is not altered here but still sets
 * the modified flag, while a shared one does not.
 */
#include "SExplorerSmtText.h"

#include "SmtStyleWrapper.h"
#include "SmtTextTranslatableItem.h"

void SExplorerSmtText::handle(Serializable *object)
{
    if (auto *text = dynamic_cast<SmtTextTranslatableItem *>(object)) {
        text->renewTextIdentifier();
        setModified(true);
    } else if (auto *style = dynamic_cast<SmtStyleWrapper *>(object)) {
        // A local style travels with its text.
        if (!style->isSharedStyle())
            setModified(true);
    }
}
