#pragma once

#include "WebEditorInfosCSSandJavascript.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class ComponentGenerationContext;
class TextStreamUTF8;

// Writes the editor pages of the components of one page for the current
// screen and language. What every such page shares (the site's style sheets
// and scripts, the text-style CSS and its web-font links) is worked out once,
// when the writer is made; each page then adds only its component's CSS,
// style-sheet links and HTML. A writer serves one batch of loads: made again
// after the text styles, the screen or the language change.
class EditorPageWriter
{
public:
    // The text styles are those of the context's project, screens and
    // language; the context is not kept.
    explicit EditorPageWriter(ComponentGenerationContext *context);

    // The page of the component generated into the context, its HTML the body.
    void write(TextStreamUTF8 *stream, ComponentGenerationContext *context, const QByteArray &body) const;
    // The text-style record shared by the pages, without component CSS.
    const WebEditorInfosCSSandJavascript &textStyles() const { return mTextStyles; }
    // The address the pages are loaded at: the installed data folder.
    const QUrl &baseUrl() const { return mBaseUrl; }

private:
    WebEditorInfosCSSandJavascript mTextStyles;
    QUrl mBaseUrl;
    // Up to the text-style block: the site's style sheets.
    QString mHead;
    // After the component's HTML: the scripts and the start of the scroll
    // animations.
    QString mTail;
};
