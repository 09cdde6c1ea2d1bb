#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormListBox.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormListBox.h"

// A classic drop-down list. Its options are typed one per line as
// "label|value" or as a text that is both; the list starts with a "---"
// option unless a line gives the empty value.
class DataItemFormListBox
    : public ClassicFormInput<DataItemFormListBox, DataResponsiveFormListBox, DataMultiLingualFormListBox>
{
    S_OBJECT(DataItemFormListBox)
public:
    ComponentDescriptor descriptor() const override;

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override;
    void writeGeneralCss(CssBlock &block) const override;
    QString elementHtml(const QString &text) const override;

private:
    // The option elements of the typed lines, escaped for the page.
    static QString optionsHtml(const QString &elements);
};
