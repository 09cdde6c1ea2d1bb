/*
 * Stores the display settings after the base class's picture reference.
 */
#include "WebImageSource.h"

#include "SContext.h"

void WebImageSource::sync()
{
    WebResourceSource::sync();
    context().sync(QStringLiteral("display"), mDisplay);
}
