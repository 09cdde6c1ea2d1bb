#pragma once

#include "Serializable.h"

// The text of one language of a multilingual text, with the identifier by
// which the translation tools recognise it.
class SmtTextTranslatableItem : public Serializable
{
    S_OBJECT(SmtTextTranslatableItem)
public:
    QString toPlainText() const { return mPlainText; }
    void setPlainText(const QString &text) { mPlainText = text; }
    // Empty until the text is given one.
    QString textIdentifier() const { return mTextIdentifier; }
    // Gives the text a fresh identifier, so that a copied text never shares
    // the identifier of its original.
    void renewTextIdentifier();

    void sync() override;

private:
    QString mPlainText;
    QString mTextIdentifier;
};
