#include "SExplorerSmtText.h"

#include "SmtTextTranslatableItem.h"

void SExplorerSmtText::handle(Serializable *object)
{
    auto *text = dynamic_cast<SmtTextTranslatableItem *>(object);
    if (!text)
        return;
    text->renewTextIdentifier();
    setModified(true);
}
