/*
 * Syncs the text colour, font and font size; the derived styles inherit these keys.
 */
#include "CommonForm_LineEdit_StyleDatas.h"

#include "SContext.h"

void CommonForm_LineEdit_StyleDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("color_text"), mColorText);
    c.sync(QStringLiteral("text_props"), mTextProps);
    c.sync(QStringLiteral("resp_FontSize"), mRespFontSize);
}
