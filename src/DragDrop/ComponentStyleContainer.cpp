/*
 * Serializes the label, as a name, and the style's XML bytes.
 */
#include "ComponentStyleContainer.h"

#include "SContext.h"

void ComponentStyleContainer::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.syncName(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("xml_datas"), mXmlDatas);
}
