/*
 * Passes the header's toggles and the content's changes on as signals of the box itself.
 */
#include "GroupBoxExpandableInspector.h"

#include "CheckBox.h"

GroupBoxExpandableInspector::GroupBoxExpandableInspector(const QString &title, QWidget *parent)
    : GroupBoxExpandable(title, parent)
{
    connect(checkBox(), &QCheckBox::toggled, this, &GroupBoxExpandableInspector::toggled);
    QFont font = checkBox()->font();
    font.setWeight(QFont::Normal);
    checkBox()->setFont(font);
}

void GroupBoxExpandableInspector::setCheckedMuted(bool checked)
{
    checkBox()->setCheckedMuted(checked);
    // The muted check box announces nothing, so the box's own reaction to a toggle has to be
    // called directly.
    onInternalToggled(checked);
}

bool GroupBoxExpandableInspector::isChecked() const
{
    return checkBox()->isChecked();
}

void GroupBoxExpandableInspector::onGroupBoxModify()
{
    if (!mMuted)
        emit modified();
}
