#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataMultiLingualFormV2_LineEdit.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The second-generation one-line text input: an input element of type text
// or e-mail with a placeholder per language. An e-mail field can give the
// reply-to address of the mail the form's script sends.
class DataItemFormV2_LineEdit : public InterfaceImageContenair, public DataItemFormV2Input
{
    S_OBJECT(DataItemFormV2_LineEdit)
public:
    // The stored values of "type_input_text".
    enum class TextType { Plain = 0, Email = 1 };

    SmtMultiLangTextItem &placeholder() { return mTxtPlaceHolder; }
    TextType textType() const { return TextType(mTypeInputText); }
    void setTextType(TextType type) { mTypeInputText = int(type); }
    // The stored value, for the inspector's binding.
    int &textTypeValue() { return mTypeInputText; }
    bool &useEmailAsReplyTo() { return mUseEmailFieldInReplyTo; }
    bool useEmailAsReplyTo() const { return mUseEmailFieldInReplyTo; }

    void sync() override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;

private:
    DatasMultilingual<DataMultiLingualFormV2_LineEdit> mMlng;
    SmtMultiLangTextItem mTxtPlaceHolder;
    int mTypeInputText = int(TextType::Plain);
    bool mUseEmailFieldInReplyTo = false;
};
