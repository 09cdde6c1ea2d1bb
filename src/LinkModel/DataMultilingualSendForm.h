#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualObject.h"

// The per-language record of a send-form link: the text the page shows
// after the form was sent.
class DataMultilingualSendForm : public DatasMultilingualObject
{
    S_OBJECT(DataMultilingualSendForm)
public:
    QString successMessage() const { return mSuccessMessage; }
    void setSuccessMessage(const QString &text) { mSuccessMessage = text; }

    void sync() override;

private:
    QString mSuccessMessage;
};
