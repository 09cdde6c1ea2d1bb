#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a classic input: its visibility in the
// language and one text, stored under the key of the kind (placeholder,
// label or list options).
class DataMultiLingualFormInput : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualFormInput)
public:
    QString text() const { return mText; }
    void setText(const QString &text) { mText = text; }

    void sync() override;

protected:
    virtual QString textKey() const = 0;

private:
    QString mText;
};
