/*
 * Imports the old sound's file and ties the audio item to its uid when the type is 4; with another
 * type the audio item's source is not set.
 */
#include "VrelkDataSound.h"

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"

namespace {

const int OLD_SOUND_FROM_FILE = 4;

} // namespace

void VrelkDataSound::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    if (xml().intValue(QStringLiteral("./data/file/type")) == OLD_SOUND_FROM_FILE)
        mAudio.fileSource().setUuidRes(
            process()->importFile(xml().stringValue(QStringLiteral("./data/file/url"))).uid());
}
