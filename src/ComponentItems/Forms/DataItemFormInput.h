#pragma once

#include "DatasMultiPart/DataItemBase.h"
#include "Properties/WColorRGBA.h"

// The base of the classic form inputs: the name under which the input's
// value is posted, whether the form needs a value, and for a one-line input
// whether it holds an e-mail address (the reply address of the form's mail).
class DataItemFormInput : public DataItemBase
{
    S_OBJECT(DataItemFormInput)
public:
    // The text kinds of a one-line input.
    enum class TextInputType { Plain = 0, Email = 1 };

    QString inputName() const { return mInputName; }
    void setInputName(const QString &name) { mInputName = name; }
    bool isMandatory() const { return mMandatory; }
    void setMandatory(bool on) { mMandatory = on; }
    TextInputType textInputType() const { return static_cast<TextInputType>(mTypeInputText); }
    void setTextInputType(TextInputType type) { mTypeInputText = static_cast<int>(type); }
    bool isEmailInput() const { return textInputType() == TextInputType::Email; }

    void sync() override;

protected:
    // Stored by the one-line input only ("type_input_text").
    int mTypeInputText = 0;

private:
    QString mInputName;
    bool mMandatory = false;
    WColorRGBA mColLabel = WColorRGBA(Qt::black);
};
