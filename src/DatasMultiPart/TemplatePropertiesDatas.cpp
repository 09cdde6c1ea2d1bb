/*
 * Serializes the editor colour after the fields of the base.
 */
#include "TemplatePropertiesDatas.h"

#include "SContext.h"

void TemplatePropertiesDatas::sync()
{
    BasePagePropertiesDatas::sync();
    context().sync(QStringLiteral("edit_col_bg"), mEditColBg);
}
