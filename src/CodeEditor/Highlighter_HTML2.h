#pragma once

#include "CodeEditor/AbstractCodingHighlighter.h"

#include <QVector>

// Colours a page's code (the editor's highlighter kind 5, "HTML / JS") with a
// character state machine: plain HTML, PHP blocks, HTML comments, script
// blocks and, inside scripts, comments, strings and known words. It records
// no braces. The line state is the machine's state at the end of the line.
class Highlighter_HTML2 : public AbstractCodingHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter_HTML2(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    // Applies the first rule that matches at position p; returns the next position.
    int scanAt(const QString &text, int p, int *state);
    // Walks script text from position p, until the end of the line or a
    // closing script tag; returns where the line's scan goes on.
    int tokenizeScript(const QString &text, int p, int *state);
    // Gives the text from position p to the end of the line the colour of
    // the state, over the colours given before.
    void colourFrom(int p, int state);
    // Gives count characters from position p the colour, over the colours given before.
    void colourRange(int p, int count, const QColor &color);
    // Settles the colours from the pending one's start up to position end.
    void settleFill(int end);
    // Hands the line's colours to the document, one format per run.
    void applyColours();

    // The colours of the line being highlighted, one per character: those
    // before mFillFrom are settled; from mFillFrom on the line has mFillColour.
    // Colouring "to the end of the line" happens at almost every character,
    // so it is recorded here and applied once.
    QVector<QRgb> mColours;
    int mFillFrom = 0;
    QRgb mFillColour = 0;
};
