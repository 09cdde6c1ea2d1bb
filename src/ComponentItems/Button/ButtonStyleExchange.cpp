/*
 * Carries a button's style between components; its keys must stay equal to those in
 * DataItemButton::sync, or that part is lost in copying.
 */
#include "ButtonStyleExchange.h"

#include "SContext.h"

void ButtonStyleExchange::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_rendering"), mTypeRendering);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("text_button"), mTextButton);
    c.sync(QStringLiteral("state_normal"), mStateNormal);
    c.sync(QStringLiteral("state_over"), mStateOver);
}
