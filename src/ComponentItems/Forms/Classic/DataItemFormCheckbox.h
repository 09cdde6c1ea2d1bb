#pragma once

#include "ComponentItems/Forms/Classic/ClassicLabelledFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormCheckbox.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormCheckbox.h"

// A classic check box with its label beside it; a ticked box posts "on".
class DataItemFormCheckbox : public ClassicLabelledFormInput<DataItemFormCheckbox, DataResponsiveFormCheckbox,
                                                             DataMultiLingualFormCheckbox>
{
    S_OBJECT(DataItemFormCheckbox)
public:
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;

protected:
    QString elementHtml(const QString &text) const override;
    QString innerWrapper() const override;
};
