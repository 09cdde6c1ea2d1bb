/*
 * Syncs a form's per-language texts after the base record's; the keys' spelling is part of the
 * format.
 */
#include "DataMultiLingualForm.h"

#include "SContext.h"

void DataMultiLingualForm::sync()
{
    DatasMultilingualComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("core_datas"), mCoreDatas);
    c.sync(QStringLiteral("mess_sucess"), mMessSucess);
}
