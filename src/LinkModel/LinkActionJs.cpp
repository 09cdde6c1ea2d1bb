#include "LinkActionJs.h"

#include "SContext.h"

void LinkActionJs::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("script"), mScript);
}
