/*
 * Saves and loads a font family through one sync, the base class's part first, then each field
 * under its own key.
 */
#include "EditorTextFont.h"

#include "SContext.h"

EditorTextFont::EditorTextFont(TypeFont type, const QString &name, const QStringList &variants)
    : mType(type), mName(name), mVariants(variants)
{}

void EditorTextFont::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.syncName(QStringLiteral("name"), mName);
    c.sync(QStringLiteral("variants"), mVariants);
}
