/*
 * Stores the inherited text members under this class's keys, calling Serializable's sync directly.
 */
#include "SearchEditStyleDatas.h"

#include "SContext.h"

void SearchEditStyleDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("color_text"), mColorText);
    c.sync(QStringLiteral("text_props"), mTextProps);
    c.sync(QStringLiteral("resp_FontSize"), mRespFontSize);
}
