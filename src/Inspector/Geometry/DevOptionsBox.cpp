/*
 * Carries the enabled flag and the class text between a DevOptionsProperty and the box. An edit is
 * only announced; the property changes when writeDevOptions() is called.
 */
#include "DevOptionsBox.h"

#include "DevOptionsWidget.h"
#include "LineEdit.h"
#include "Properties/DevOptionsProperty.h"

DevOptionsBox::DevOptionsBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Dev options"), parent), mContent(new DevOptionsWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &OptionBoxContent::onToggled);
}

void DevOptionsBox::writeDevOptions(DevOptionsProperty *options) const
{
    if (!options)
        return;
    options->setEnabled(isChecked());
    // Stored even while the box is unchecked, so switching off does not lose the text. "  red
    // big " becomes "red big".
    options->setCssClass(mContent->lineEdit()->text().simplified());
}

void DevOptionsBox::loadDevOptions(const DevOptionsProperty &options)
{
    setCheckedMuted(options.isEnabled());
    mContent->lineEdit()->setTextMuted(options.cssClass());
}
