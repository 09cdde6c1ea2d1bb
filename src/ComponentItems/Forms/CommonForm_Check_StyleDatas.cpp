/*
 * Syncs the control colours after the inherited text look, in the same record, so their keys must
 * differ from the inherited ones.
 */
#include "CommonForm_Check_StyleDatas.h"

#include "SContext.h"

void CommonForm_Check_StyleDatas::sync()
{
    CommonForm_LineEdit_StyleDatas::sync();
    SContext &c = context();
    c.sync(QStringLiteral("custom_colors"), mCustomColors);
    c.sync(QStringLiteral("col_main"), mColMain);
    c.sync(QStringLiteral("col_secondary"), mColSecondary);
    c.sync(QStringLiteral("col_bg"), mColBg);
}
