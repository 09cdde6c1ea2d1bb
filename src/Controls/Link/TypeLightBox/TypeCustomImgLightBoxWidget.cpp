/*
 * Edits the picture and the lightbox settings of an EntityLinkLightBoxImage target. The picker
 * works on mImage, a member bound to it by address, so the loaded link's own picture is not
 * touched while the user edits. Saving reads the picker and the settings into a new target and
 * sets that on the link.
 */
#include "TypeCustomImgLightBoxWidget.h"

#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/Link/TypeLightBox/LightBoxSettingsWidget.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkLightBoxImage.h"

#include <QVBoxLayout>

TypeCustomImgLightBoxWidget::TypeCustomImgLightBoxWidget(QWidget *parent)
    : BaseLinkWidget(parent), mPicker(new ImagePicker(this, {})), mSettings(new LightBoxSettingsWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPicker->setRemoveButtonVisible(true);
    mPicker->bindImage(&mImage);
    layout->addWidget(mPicker);
    layout->addWidget(mSettings);
    connect(mPicker, &ImagePicker::modified, this, &TypeCustomImgLightBoxWidget::modified);
    connect(mSettings, &LightBoxSettingsWidget::modified, this, &TypeCustomImgLightBoxWidget::modified);
    // Changes of the picker and of the settings both arrive at modified(), so this one connection
    // passes both on as low priority.
    connect(this, &TypeCustomImgLightBoxWidget::modified, this,
            &TypeCustomImgLightBoxWidget::modifiedLowPriority);
}

void TypeCustomImgLightBoxWidget::focusEditor()
{
    mPicker->setFocus();
}

// A null link or a target of another type changes neither the picture nor the settings.
void TypeCustomImgLightBoxWidget::loadLink(EntityLink *link)
{
    auto *target = dynamic_cast<const EntityLinkLightBoxImage *>(link ? link->linkTargetConst() : nullptr);
    if (!target)
        return;
    // Only the picture's uid is copied. It is set on mImage directly, not through the picker, so
    // the picker is bound again afterwards.
    mImage.setUuidRes(target->image().uuidRes());
    mPicker->bindImage(&mImage);
    mSettings->loadSettings(target->settings());
}

void TypeCustomImgLightBoxWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityLinkLightBoxImage();
    // The picture's usage is computed again before each generation.
    target->image().setUuidRes(mPicker->imageSrc());
    mSettings->storeSettings(target->settings());
    link->setTarget(target);
}

void TypeCustomImgLightBoxWidget::reset()
{
    mSettings->reset();
}
