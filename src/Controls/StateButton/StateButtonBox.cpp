/*
 * Joins a checkable inspector box to a state editor: the box's toggled signal goes to the editor's
 * onToggled(), and setState() brings the stored flag back to the check box.
 */
#include "StateButtonBox.h"

#include "ComponentItems/Button/StateButtonProperty.h"
#include "Controls/StateButton/StateButtonWidget.h"

StateButtonBox::StateButtonBox(const QString &title, QWidget *parent)
    : GroupBoxExpandableInspector(title, parent)
    , mWidget(new StateButtonWidget(this, StateButtonWidget::UNDERLINE_ROW))
{
    setContentWidget(mWidget);
    connect(this, &GroupBoxExpandableInspector::toggled, mWidget, &StateButtonWidget::onToggled);
}

void StateButtonBox::setState(int *renderingType, StateButtonProperty *state)
{
    mWidget->setState(renderingType, state);
    if (state)
        setCheckedMuted(state->isEnabled());
}
