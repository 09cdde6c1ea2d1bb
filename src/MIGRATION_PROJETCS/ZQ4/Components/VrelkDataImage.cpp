/*
 * Converts an old image in one of two ways, chosen by its kp_ratio flag. With the flag set, one
 * image item takes the link, the lightbox and the roll-over picture; without it, a colour zone
 * shows the picture and a button takes the link. The flag decides both which items are filled and
 * which ones components() lists, so the two must agree.
 */
#include "VrelkDataImage.h"

#include "LinkModel/EntityLinkLightBox.h"
#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Properties/ImageDisplayProperties.h"
#include "Zq4LinkConversion.h"

QList<DataSerializableItem *> VrelkDataImage::components()
{
    if (mKeepRatio)
        return {&mImage};
    return {&mColor, &mButton};
}

void VrelkDataImage::readElement(MapBasePageZq4 &page)
{
    // Read through page.xml() before the base class runs, so that any call to components() from
    // there already gets the right list.
    mKeepRatio = page.xml().boolValue(QStringLiteral("./geometry/kp_ratio"));
    VrelkDataBaseComponent::readElement(page);
    const QString picture = xml().stringValue(QStringLiteral("./roll_over/img/ref"));
    const QString overPicture = xml().stringValue(QStringLiteral("./roll_over/img_over/ref"));
    if (mKeepRatio)
        readImage(picture, overPicture);
    else
        readStretched(picture);
}

void VrelkDataImage::readImage(const QString &picture, const QString &overPicture)
{
    Zq4LinkConversion::linkValue(xml(), QStringLiteral("./link"), mImage.link(), process());
    if (xml().boolValue(QStringLiteral("./use_fancybox"))) {
        mImage.lightbox().setEnabled(true);
        // The lightbox wins over the old link: type and target set by linkValue() are replaced, so
        // this has to come after it.
        mImage.link().setType(LINK_LIGHTBOX);
        mImage.link().setTarget(new EntityLinkLightBox);
    }
    mImage.image().setUuidRes(process()->importImage(picture).uid());
    if (!overPicture.isEmpty()) {
        const QString overUid = process()->importImage(overPicture).uid();
        // Without an imported picture there is no uid, and the roll-over is left as it was.
        if (!overUid.isEmpty()) {
            mImage.rollOver().setEnabled(true);
            mImage.rollOver().image().setUuidRes(overUid);
        }
    }
}

void VrelkDataImage::readStretched(const QString &picture)
{
    mButton.core().renderingType() = BUTTON_RENDERING_UNIFORM;
    mButton.core().normalState().setTransparentColors();
    Zq4LinkConversion::linkValue(xml(), QStringLiteral("./link"), mButton.link(), process());
    mColor.setFillType(DataItemColor::FillType::Image);
    mColor.image().display().setDisplayType(ImageDisplayProperties::STRETCH);
    mColor.image().setUuidRes(process()->importImage(picture).uid());
}
