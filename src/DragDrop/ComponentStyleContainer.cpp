#include "ComponentStyleContainer.h"

#include "SContext.h"

void ComponentStyleContainer::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("xml_datas"), mXmlDatas);
}
