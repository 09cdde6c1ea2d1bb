#pragma once

#include "ComponentItems/Forms/DataItemFormInput.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "DatasMultiPart/LangKey.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// What the five classic input kinds share beyond their base: the
// per-screen records Resp and the per-language records Mlng of the kind,
// stored under "resp" and "mlng". Kind is the concrete class, which a new
// component's default content is made of.
template<class Kind, class Resp, class Mlng>
class ClassicFormInput : public InterfaceImageContenair, public DataItemFormInput
{
public:
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void removeLanguage(const QString &code) override { mMlng.remove(code); }

    void sync() override
    {
        DataItemFormInput::sync();
        SContext &c = context();
        c.sync(QStringLiteral("resp"), mResp);
        c.sync(QStringLiteral("mlng"), mMlng);
    }

protected:
    QString languageText(const LangKey &key) override
    {
        const Mlng *record = mMlng.get(key);
        return record ? record->text() : QString();
    }
    // The XML of a new component of the kind whose text in the language is the given one.
    static QByteArray defaultContentWithText(const LangKey &key, const QString &text)
    {
        Kind fresh;
        static_cast<ClassicFormInput &>(fresh).mMlng.get(key)->setText(text);
        return fresh.toString().toUtf8();
    }

private:
    DatasResponsive<Resp> mResp;
    DatasMultilingual<Mlng> mMlng;
};
