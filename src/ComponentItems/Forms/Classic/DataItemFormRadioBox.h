#pragma once

#include "ComponentItems/Forms/Classic/ClassicLabelledFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormRadioBox.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormRadioBox.h"

// A classic radio button with its label beside it. Buttons of one name
// form a group; the group posts the chosen button's label.
class DataItemFormRadioBox : public ClassicLabelledFormInput<DataItemFormRadioBox, DataResponsiveFormRadioBox,
                                                             DataMultiLingualFormRadioBox>
{
    S_OBJECT(DataItemFormRadioBox)
public:
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;

protected:
    QString elementHtml(const QString &text) const override;
};
