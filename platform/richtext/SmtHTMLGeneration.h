#pragma once

#include "SmtStyleText.h"

#include <QMap>
#include <QString>
#include <QStringList>

class SmtContext;
class SmtStyleWrapper;
class SmtTextBlockData;

// Writes a rich text for a page or for the editor's web view: its body (an
// element "trvo-smt-txt-wrap" holding one element per block), the rules of
// its local styles and paragraph style, the rules of the shared styles and
// what a page needs besides (web-font addresses, the first plain text, the
// blocks as a script array). Text reaches the output only through the
// allow-listed writer (SmtHtmlSanitizer); links through the context's
// link-to-HTML callback. Reads the context's containers only.
class SmtHTMLGeneration
{
public:
    // The context must outlive the generation; the item number names the
    // local style classes of the component.
    SmtHTMLGeneration(const SmtContext &context, int itemNumber);

    // The string the next generate call appends to; not owned.
    void setOutput(QString *output) { mOutput = output; }
    void setIsInInternalBrowser(bool internal) { mInternal = internal; }
    bool isInInternalBrowser() const { return mInternal; }
    // In the editor's web view, the block shown blinking; -1 for none.
    void setBlinkingBlock(int index) { mBlinkingBlock = index; }

    void generateHtmlBody();
    void generateLocalStyles();
    void generateGlobalStyles();
    // The rules of the shared styles the text's blocks use, one per line.
    void generateUsedSharedStyles();
    // The styles whose size is kept per screen, by the selector of their rule
    // (the rules above leave their size out): those of the text's blocks,
    // local and shared, or every shared style of the container. The caller
    // writes each screen's size into that screen's rules.
    QMap<QString, SmtStyleText> textScreenSizedStyles() const;
    QMap<QString, SmtStyleText> globalScreenSizedStyles() const;
    // Style-sheet addresses of the project web fonts the text's styles use.
    QStringList webFontsUrls() const;
    // The plain text of the first block that has one in the language.
    QString mainFirstPlainText() const;
    // The HTML fragment of each block, in block order.
    QStringList htmlBodyFragments() const;
    // A script array literal with one HTML fragment per block.
    QString generateHtmlBodyToJavascript() const;

    // The wrap element's class for the item number.
    static QString wrapClass(int itemNumber);

private:
    // The blocks that have a style: the deported styles, else the text's blocks.
    int styledBlockCount() const;
    // The style of the block; a default local style when it has none.
    const SmtStyleWrapper &blockStyle(int index) const;
    QString blockHtml(const SmtTextBlockData &block) const;
    void append(const QString &text);

    const SmtContext &mContext;
    int mItemNumber;
    QString *mOutput = nullptr;
    bool mInternal = false;
    int mBlinkingBlock = -1;
};
