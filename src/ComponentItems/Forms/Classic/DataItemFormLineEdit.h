/*
 * Declares the one-line field, whose character limit and text kind are stored beside the shared
 * records.
 */
#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormLineEdit.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormLineEdit.h"

// A classic one-line text input, plain or for an e-mail address.
class DataItemFormLineEdit
    : public ClassicFormInput<DataItemFormLineEdit, DataResponsiveFormLineEdit, DataMultiLingualFormLineEdit>
{
    S_OBJECT(DataItemFormLineEdit)
public:
    // The limit reported here is also the maxlength in the markup, so one stored value serves
    // both.
    int postedCharLimit() const override { return mMaxChars; }
    ComponentDescriptor descriptor() const override;
    void sync() override;

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override;
    QString elementHtml(const QString &text) const override;
};
