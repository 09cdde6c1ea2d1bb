#pragma once

#include "WebEditorInfosCSSandJavascript.h"
#include "WebView/EditorPageAssets.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class ComponentGenerationContext;
class TextStreamUTF8;

// Writes the editor pages of the components of one page for the current
// screen and language. What every such page shares (the site's style sheets
// and scripts, the text-style CSS and its web-font links) is worked out once,
// when the writer is made; each page then adds only its component's CSS,
// style-sheet links and HTML, and the optional style sheets and scripts its
// HTML needs (EditorPageAssets). No page is written with the entrance
// animations: a view gets them when it previews one. A writer serves one
// batch of loads and updates: made again after the text styles, the screen
// or the language change.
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
    // The optional sets the page of a component of that HTML links, in
    // their page order.
    QList<EditorPageAssets> optionalAssets(const QString &html) const;
    // What a view needs to preview an entrance animation.
    const EditorPageAssets &animationAssets() const { return mAnimation; }

private:
    // A set that only some pages link, its markup written once.
    struct OptionalAssets
    {
        EditorPageAssets assets;
        QString links;
        QString scripts;
    };

    QList<const OptionalAssets *> neededBy(const QString &html) const;

    WebEditorInfosCSSandJavascript mTextStyles;
    QUrl mBaseUrl;
    EditorPageAssets mAnimation;

    // Up to the optional style sheets: the base set's.
    QString mHead;
    // After the component's HTML, before the optional scripts.
    QString mScripts;
    QList<OptionalAssets> mOptional;
};
