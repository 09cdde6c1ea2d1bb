#pragma once

#include "ComponentItems/Forms/CommonForm_Check_StyleDatas.h"
#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"
#include "ComponentItems/Forms/CommonForm_Select_StyleDatas.h"
#include "ComponentItems/Forms/FormRadioGroupProperty.h"
#include "Serializable.h"

#include <QList>

// The look shared by all inputs of a second-generation form, stored once in
// the form (the search button keeps one too): one style per input family and
// the form's radio groups, indexed by group number. A value type.
class CommonFormStyleDatas : public Serializable
{
    S_OBJECT(CommonFormStyleDatas)
public:
    CommonForm_Check_StyleDatas &checkStyle() { return mLineCheckboxStyles; }
    const CommonForm_Check_StyleDatas &checkStyle() const { return mLineCheckboxStyles; }
    CommonForm_LineEdit_StyleDatas &lineEditStyle() { return mLineEditStyles; }
    const CommonForm_LineEdit_StyleDatas &lineEditStyle() const { return mLineEditStyles; }
    CommonForm_Select_StyleDatas &selectStyle() { return mInputSelectStyles; }
    const CommonForm_Select_StyleDatas &selectStyle() const { return mInputSelectStyles; }
    QList<FormRadioGroupProperty> &radioGroups() { return mGroupRadioProperties; }
    const QList<FormRadioGroupProperty> &radioGroups() const { return mGroupRadioProperties; }

    void sync() override;

private:
    CommonForm_Check_StyleDatas mLineCheckboxStyles;
    CommonForm_LineEdit_StyleDatas mLineEditStyles;
    CommonForm_Select_StyleDatas mInputSelectStyles;
    QList<FormRadioGroupProperty> mGroupRadioProperties;
};
