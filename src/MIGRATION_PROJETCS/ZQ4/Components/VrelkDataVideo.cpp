/*
 * Makes the item an online video when the old element has an embedding code; without one it
 * returns early and leaves the video properties untouched.
 */
#include "VrelkDataVideo.h"

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"

void VrelkDataVideo::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    const QString code = xml().stringValue(QStringLiteral("./data/online_code"));
    if (code.isEmpty())
        return;
    mVideo.videoProperties().setKind(DataVideoProperties::VideoKind::Online);
    mVideo.videoProperties().htmlCode().setEnabled(true);
    mVideo.videoProperties().htmlCode().setCode(QString(), code);
}
