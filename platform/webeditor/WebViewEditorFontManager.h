#pragma once

#include "EditorTextFont.h"
#include "Singleton.h"

#include <QList>
#include <QObject>

// The font families the web editor and its font controls offer, in the
// order given. Process-wide, on the GUI thread.
class WebViewEditorFontManager : public QObject, public Singleton<WebViewEditorFontManager>
{
    Q_OBJECT
public:
    QList<EditorTextFont> fonts() const { return mFonts; }
    // Replaces the list; fontsChanged() follows.
    void setFonts(const QList<EditorTextFont> &fonts);

signals:
    void fontsChanged();

private:
    QList<EditorTextFont> mFonts;
};
