/*
 * Builds the font list offered to the text editors by putting a project's web fonts before a
 * process-wide list of common families. initDefaultEditorFonts has to run first, since editorFonts
 * reads that shared list as it is and would otherwise return the web fonts alone.
 */
#include "ProjectTextFonts.h"

#include "SContext.h"
#include "SmtCommonFontFamilies.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WebViewEditorFontManager.h"

namespace {

// Filled once per process, on the GUI thread, when the first project loads.
QList<EditorTextFont> &defaultFonts()
{
    static QList<EditorTextFont> fonts;
    return fonts;
}

} // namespace

void ProjectTextFonts::initDefaultEditorFonts()
{
    QList<EditorTextFont> &fonts = defaultFonts();
    if (!fonts.isEmpty())
        return;
    const QStringList families = SmtCommonFontFamilies::families();
    for (const QString &family : families)
        fonts.append(EditorTextFont(EditorTextFont::FONT_STANDARD, family));
}

const QList<EditorTextFont> &ProjectTextFonts::defaultEditorFonts()
{
    return defaultFonts();
}

void ProjectTextFonts::addWebFonts(const SmtWebfontContainer &container)
{
    for (const SmtBaseWebFontDatas *font : container.fonts()) {
        // The cast gives null for other kinds of font, which are skipped.
        if (const auto *webFont = dynamic_cast<const WebFont_GFont_Datas *>(font))
            mFonts.append(EditorTextFont(EditorTextFont::FONT_WEB, webFont->name(), webFont->variantFonts()));
    }
}

QList<EditorTextFont> ProjectTextFonts::editorFonts() const
{
    return mFonts + defaultFonts();
}

void ProjectTextFonts::handOverToFontManager(const SmtWebfontContainer &webFonts)
{
    // A temporary object collects the fonts, so no stored record changes.
    ProjectTextFonts fonts;
    fonts.addWebFonts(webFonts);
    WebViewEditorFontManager::instance()->setFonts(fonts.editorFonts());
}

void ProjectTextFonts::sync()
{
    Serializable::sync();
    // The key must stay unchanged for fonts already stored under it to be found.
    context().sync(QStringLiteral("google_fonts"), mFonts);
}
