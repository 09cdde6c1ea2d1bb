/*
 * Keeps a button's texts for all languages and takes over those of the older single-language
 * records.
 */
#include "ButtonV2CoreMultilingualDatas.h"

#include "SContext.h"

void ButtonV2CoreMultilingualDatas::takeLegacyTexts(const QString &code,
                                                    const ButtonCoreMultilingualDatas &texts)
{
    // An empty old text is skipped, so it can't wipe a text already set for that language.
    if (!texts.label().isEmpty())
        mLabel.setPlainText(code, texts.label());
    if (!texts.tooltip().isEmpty())
        mTooltip.setPlainText(code, texts.tooltip());
}

void ButtonV2CoreMultilingualDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("tooltip"), mTooltip);
}
