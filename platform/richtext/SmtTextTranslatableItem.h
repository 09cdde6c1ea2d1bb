#pragma once

#include "Serializable.h"

// The text of one language of a multilingual text.
class SmtTextTranslatableItem : public Serializable
{
    S_OBJECT(SmtTextTranslatableItem)
public:
    QString toPlainText() const { return mPlainText; }
    void setPlainText(const QString &text) { mPlainText = text; }

    void sync() override;

private:
    QString mPlainText;
};
