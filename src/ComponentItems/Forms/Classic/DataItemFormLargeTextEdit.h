/*
 * Declares the multi-line field, which adds a character limit and its own default size to the
 * shared records.
 */
#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormLargeTextEdit.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormLargeTextEdit.h"

// A classic multi-line text input.
class DataItemFormLargeTextEdit
    : public ClassicFormInput<DataItemFormLargeTextEdit, DataResponsiveFormLargeTextEdit,
                              DataMultiLingualFormLargeTextEdit>
{
    S_OBJECT(DataItemFormLargeTextEdit)
public:
    // This is the same number elementHtml() writes as maxlength, so the browser's limit and the
    // one reported here cannot drift apart.
    int postedCharLimit() const override { return mMaxChars; }
    ComponentDescriptor descriptor() const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    void sync() override;

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override;
    QString elementHtml(const QString &text) const override;
};
