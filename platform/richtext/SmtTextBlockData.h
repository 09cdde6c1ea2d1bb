#pragma once

#include "Serializable.h"
#include "SmtMultiLangTextItem.h"
#include "SmtStyleWrapper.h"

// One block (paragraph) of a rich text, held once per language, with its style.
class SmtTextBlockData : public Serializable
{
    S_OBJECT(SmtTextBlockData)
public:
    SmtMultiLangTextItem &datas() { return mDatas; }
    const SmtMultiLangTextItem &datas() const { return mDatas; }
    // The text of the language, created empty when missing.
    SmtTextTranslatableItem &getForceLangDatas(const QString &lang) { return mDatas[lang]; }
    SmtStyleWrapper &styleWrapper() { return mStyle; }
    const SmtStyleWrapper &styleWrapper() const { return mStyle; }

    void sync() override;

private:
    SmtMultiLangTextItem mDatas;
    SmtStyleWrapper mStyle;
};
