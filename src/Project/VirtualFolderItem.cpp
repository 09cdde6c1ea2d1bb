#include "VirtualFolderItem.h"

#include "SContext.h"
#include "StringUtils.h"

VirtualFolderItem::VirtualFolderItem() : mFolderId(StringUtils::generateUUID()) {}

void VirtualFolderItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("folder_id"), mFolderId);
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("pages"), mPages);
    c.sync(QStringLiteral("folders"), mFolders);
}
