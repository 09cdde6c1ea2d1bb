#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormCheckbox.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormCheckbox.h"

// A classic check box with its label beside it; a ticked box posts "on".
class DataItemFormCheckbox
    : public ClassicFormInput<DataItemFormCheckbox, DataResponsiveFormCheckbox, DataMultiLingualFormCheckbox>
{
    S_OBJECT(DataItemFormCheckbox)
public:
    ComponentDescriptor descriptor() const override;
    int editorFrameOffset() const override { return 0; }
    QByteArray defaultContent(const LangKey &key) const override;
    void sync() override;

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override;
    void writeGeneralCss(CssBlock &block) const override;
    QString elementHtml(const QString &text) const override;
    QString innerWrapper() const override;
};
