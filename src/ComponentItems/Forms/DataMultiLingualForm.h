#pragma once

#include "ComponentItems/Button/ButtonCoreMultilingualDatas.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a second-generation form in files of the
// first data version: the button's label and tool tip ("core_datas") and
// the message shown after a send. Read only to move them into the button
// core and the form's message, and written back as read.
class DataMultiLingualForm : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualForm)
public:
    const ButtonCoreMultilingualDatas &coreDatas() const { return mCoreDatas; }
    QString successMessage() const { return mMessSucess; }

    void sync() override;

private:
    ButtonCoreMultilingualDatas mCoreDatas;
    QString mMessSucess;
};
