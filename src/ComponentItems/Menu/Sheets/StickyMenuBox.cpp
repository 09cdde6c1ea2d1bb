#include "StickyMenuBox.h"

#include "ComponentItems/Menu/Sheets/StickyMenuWidget.h"
#include "ComponentItems/Menu/StickyMenuProperties.h"

StickyMenuBox::StickyMenuBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Sticky menu options"), parent), mContent(new StickyMenuWidget(this))
{
    // Connected before the box relays the content's modified(), so that the
    // record holds the change when the box announces it.
    connect(mContent, &StickyMenuWidget::modified, this, &StickyMenuBox::onModify);
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &StickyMenuWidget::onToggled);
}

void StickyMenuBox::setProperty(StickyMenuProperties *property)
{
    mProperty = property;
    setCheckedMuted(property->isEnabled());
    mContent->setProperty(*property);
}

void StickyMenuBox::onModify()
{
    if (!mProperty)
        return;
    mProperty->setEnabled(isChecked());
    mContent->store(mProperty);
}
