/*
 * Wraps a LightBoxSettingsWidget as a link editor. Loading shows the settings of the link's
 * EntityLinkLightBox target; saving builds a new target from the controls and sets it on the link.
 * A change in the settings goes out as modified() and, through it, as modifiedLowPriority().
 */
#include "LightboxWidget.h"

#include "Controls/Link/TypeLightBox/LightBoxSettingsWidget.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkLightBox.h"

#include <QVBoxLayout>

LightboxWidget::LightboxWidget(QWidget *parent)
    : BaseLinkWidget(parent), mSettings(new LightBoxSettingsWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSettings);
    connect(mSettings, &LightBoxSettingsWidget::modified, this, &LightboxWidget::modified);
    connect(this, &LightboxWidget::modified, this, &LightboxWidget::modifiedLowPriority);
}

void LightboxWidget::focusEditor()
{
    mSettings->setFocus();
}

// A null link or a target of another type leaves the settings as they are.
void LightboxWidget::loadLink(EntityLink *link)
{
    if (auto *target = dynamic_cast<const EntityLinkLightBox *>(link ? link->linkTargetConst() : nullptr))
        mSettings->loadSettings(target->settings());
}

void LightboxWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityLinkLightBox();
    mSettings->storeSettings(target->settings());
    link->setTarget(target);
}

void LightboxWidget::reset()
{
    mSettings->reset();
}
