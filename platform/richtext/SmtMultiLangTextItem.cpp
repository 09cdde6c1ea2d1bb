#include "SmtMultiLangTextItem.h"

#include "SContext.h"

SmtMultiLangTextItem::SmtMultiLangTextItem(int autoTranslateOption)
    : mAutoTranslateOption(autoTranslateOption)
{}

QString SmtMultiLangTextItem::toPlainText(const QString &lang) const
{
    const auto it = mTexts.constFind(lang);
    return it == mTexts.cend() ? QString() : it->toPlainText();
}

const SmtTextTranslatableItem *SmtMultiLangTextItem::find(const QString &lang) const
{
    const auto it = mTexts.constFind(lang);
    return it == mTexts.cend() ? nullptr : &it.value();
}

void SmtMultiLangTextItem::setPlainText(const QString &lang, const QString &text)
{
    mTexts[lang].setPlainText(text);
}

void SmtMultiLangTextItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("texts"), mTexts);
    c.sync(QStringLiteral("auto_tr"), mAutoTranslateOption);
    c.sync(QStringLiteral("options"), mOptions);
}
