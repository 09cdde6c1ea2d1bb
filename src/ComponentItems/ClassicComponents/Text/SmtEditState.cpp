/*
 * Keeps the tool box states in function-local statics, one for the sheet and a map by key for the
 * buttons, so that they outlive the inspector's widgets.
 */
#include "SmtEditState.h"

#include <QMap>

namespace {

QMap<QString, SmtEditState> &buttonStates()
{
    static QMap<QString, SmtEditState> states;
    return states;
}

} // namespace

void SmtEditState::setRaised(bool raised)
{
    mRaised = raised;
    if (!raised) {
        mBlockIndex = 0;
        mItemUid.clear();
    }
}

SmtEditState &SmtEditState::sheetState()
{
    static SmtEditState state;
    return state;
}

SmtEditState &SmtEditState::buttonState(const QString &key)
{
    return buttonStates()[key];
}

void SmtEditState::resetButtonStates()
{
    // Lowers the records in place instead of clearing the map, so references from buttonState stay
    // valid.
    for (SmtEditState &state : buttonStates())
        state.setRaised(false);
}

SmtEditState &smtButtonEditState(const QString &key)
{
    return SmtEditState::buttonState(key);
}

void resetSmtButtonEditStates()
{
    SmtEditState::resetButtonStates();
}
