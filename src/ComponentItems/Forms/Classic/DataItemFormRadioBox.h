#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormRadioBox.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormRadioBox.h"

// A classic radio button with its label beside it. Buttons of one name
// form a group; the group posts the chosen button's label.
class DataItemFormRadioBox
    : public ClassicFormInput<DataItemFormRadioBox, DataResponsiveFormRadioBox, DataMultiLingualFormRadioBox>
{
    S_OBJECT(DataItemFormRadioBox)
public:
    ComponentDescriptor descriptor() const override;
    int editorFrameOffset() const override { return 0; }
    QByteArray defaultContent(const LangKey &key) const override;
    void sync() override;

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override;
    void writeGeneralCss(CssBlock &block) const override;
    QString elementHtml(const QString &text) const override;
};
