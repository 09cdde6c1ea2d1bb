#include "SvgImageRef.h"

#include "SContext.h"

void SvgImageRef::clear()
{
    mKey.clear();
    mSubKey.clear();
}

void SvgImageRef::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("sub_key"), mSubKey);
}
