#pragma once

#include "Serializable.h"
#include "SmtMultiLangTextItem.h"

// One block (paragraph) of a rich text, held once per language.
class SmtTextBlockData : public Serializable
{
    S_OBJECT(SmtTextBlockData)
public:
    SmtMultiLangTextItem &datas() { return mDatas; }
    // The text of the language, created empty when missing.
    SmtTextTranslatableItem &getForceLangDatas(const QString &lang) { return mDatas[lang]; }

    void sync() override;

private:
    SmtMultiLangTextItem mDatas;
};
