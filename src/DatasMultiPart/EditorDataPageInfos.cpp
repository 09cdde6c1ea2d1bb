/*
 * Syncs the label and colour that identify a page or layer.
 */
#include "EditorDataPageInfos.h"

#include "SContext.h"

void EditorDataPageInfos::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.syncName(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("color_code"), mColorCode);
}
