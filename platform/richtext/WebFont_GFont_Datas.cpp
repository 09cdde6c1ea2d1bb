/*
 * Defines the constants of catalogue fonts and syncs the variants after the base class's data.
 */
#include "WebFont_GFont_Datas.h"

#include "SContext.h"

const QString WebFont_GFont_Datas::PREFIX_GFONT = QStringLiteral("gfont:");
const QString WebFont_GFont_Datas::regularVariantKey = QStringLiteral("regular");

WebFont_GFont_Datas::WebFont_GFont_Datas(const QString &name, const QStringList &variants)
    : mVariants(variants)
{
    // The name is kept by the base class.
    setName(name);
}

void WebFont_GFont_Datas::sync()
{
    SmtBaseWebFontDatas::sync();
    context().sync(QStringLiteral("variants"), mVariants);
}
