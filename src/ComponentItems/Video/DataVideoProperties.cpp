/*
 * Tells whether a video record has something to play, and stores it under fixed names.
 */
#include "DataVideoProperties.h"

#include "SContext.h"

bool DataVideoProperties::isEmpty(const QString &lang) const
{
    if (isKind(VideoKind::Online))
        return !mHtmlCode.hasCode(lang);
    if (isKind(VideoKind::Files))
        return mFiles.isEmpty();
    // A stored kind outside the enum plays nothing.
    return true;
}

void DataVideoProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_video"), mTypeVideo);
    c.sync(QStringLiteral("files"), mFiles);
    c.sync(QStringLiteral("html_code"), mHtmlCode);
}
