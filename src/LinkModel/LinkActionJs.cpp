#include "LinkActionJs.h"

#include "SContext.h"

QString LinkActionJs::onclickText() const
{
    QString text = mScript;
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

void LinkActionJs::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("script"), mScript);
}
