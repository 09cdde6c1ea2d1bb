/*
 * Replaces the font list before announcing it, so listeners read the new one.
 */
#include "WebViewEditorFontManager.h"

void WebViewEditorFontManager::setFonts(const QList<EditorTextFont> &fonts)
{
    mFonts = fonts;
    emit fontsChanged();
}
