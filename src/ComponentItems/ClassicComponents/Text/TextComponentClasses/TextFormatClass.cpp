/*
 * Settles a format class's name at construction and syncs it.
 */
#include "TextFormatClass.h"

#include "HTMLUtils.h"
#include "SContext.h"

TextFormatClass::TextFormatClass(const QString &name)
    : mName(name.isEmpty() ? prefix() + HTMLUtils::generateUUID() : name)
{}

void TextFormatClass::sync()
{
    Serializable::sync();
    // An empty name gets no fresh one here.
    context().sync(QStringLiteral("Name"), mName);
}
