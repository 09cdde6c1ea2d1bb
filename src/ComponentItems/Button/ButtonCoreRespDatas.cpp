/*
 * Stores the label's font size per screen and falls back to 13 for a screen without one.
 */
#include "ButtonCoreRespDatas.h"

#include "SContext.h"

int ButtonCoreRespDatas::fontSizeForScreen(const QString &screenKey) const
{
    return mFontSize.computedValue(screenKey, DEFAULT_FONT_SIZE);
}

void ButtonCoreRespDatas::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("fsize"), mFontSize);
}
