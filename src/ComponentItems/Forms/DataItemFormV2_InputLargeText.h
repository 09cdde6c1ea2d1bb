#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataMultiLingualFormV2_InputLargeText.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The second-generation multi-line text input: a textarea element with a
// placeholder per language, in the look of its form's text inputs.
class DataItemFormV2_InputLargeText : public InterfaceImageContenair, public DataItemFormV2Input
{
    S_OBJECT(DataItemFormV2_InputLargeText)
public:
    SmtMultiLangTextItem &placeholder() { return mPlaceholder; }

    void sync() override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;
    QSizeF minimumSize() const override { return QSizeF(30, 30); }
    QByteArray defaultContent(const LangKey &key) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

private:
    DatasMultilingual<DataMultiLingualFormV2_InputLargeText> mMlng;
    SmtMultiLangTextItem mPlaceholder;
};
