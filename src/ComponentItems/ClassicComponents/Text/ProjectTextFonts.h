#pragma once

#include "EditorTextFont.h"
#include "Serializable.h"

#include <QList>

class SmtWebfontContainer;

// The font families offered to the text editors: the project's web fonts
// followed by common families. Also the record of older project files,
// whose web fonts were stored as "google_fonts".
class ProjectTextFonts : public Serializable
{
    S_OBJECT(ProjectTextFonts)
public:
    // Fills the process-wide list of common families when it is empty.
    static void initDefaultEditorFonts();
    static const QList<EditorTextFont> &defaultEditorFonts();

    const QList<EditorTextFont> &fonts() const { return mFonts; }
    // Appends a web font for every catalogue web font of the container, in its order.
    void addWebFonts(const SmtWebfontContainer &container);
    // The own fonts followed by the common families.
    QList<EditorTextFont> editorFonts() const;
    // Gives the web editor's font manager the web fonts of the container
    // (a project's "smt_webfonts") followed by the common families.
    static void handOverToFontManager(const SmtWebfontContainer &webFonts);

    void sync() override;

private:
    QList<EditorTextFont> mFonts;
};
