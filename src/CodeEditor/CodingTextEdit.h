#pragma once

#include <QPlainTextEdit>

class AbstractCodingHighlighter;
class JSDocLayout;
class SidebarWidget;

// The plain-text code editor of the custom code zones: a fixed-pitch font, a
// margin with line numbers and fold markers, the current line highlighted,
// matching and folding of curly braces, Tab and Shift+Tab indentation of
// whole lines, Ctrl+wheel zoom, and one syntax highlighter chosen by kind
// (0 none, 1 HTML tags, 2 JavaScript, 4 .htaccess, 5 HTML with PHP and
// scripts). Braces are matched and folded from the lists the highlighters of
// kinds 1, 2 and 4 record on each line; those lists stay on their lines when
// the highlighter changes. The editor owns its document, its layout and its
// margin; the highlighter is a child of the document, deleted when another
// kind is installed.
class CodingTextEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool lineNumbersVisible READ isLineNumbersVisible WRITE setLineNumbersVisible)
    Q_PROPERTY(bool textWrapEnabled READ isTextWrapEnabled WRITE setTextWrapEnabled)
    Q_PROPERTY(bool bracketsMatchingEnabled READ isBracketsMatchingEnabled WRITE setBracketsMatchingEnabled)
    Q_PROPERTY(bool codeFoldingEnabled READ isCodeFoldingEnabled WRITE setCodeFoldingEnabled)

public:
    explicit CodingTextEdit(QWidget *parent = nullptr);

    // Installs the highlighter of the kind; the same kind again changes nothing.
    void setHighlighter(int kind);
    int highlighterKind() const { return mHighlighterKind; }

    bool isLineNumbersVisible() const { return mLineNumbersVisible; }
    bool isTextWrapEnabled() const { return mTextWrapEnabled; }
    bool isBracketsMatchingEnabled() const { return mBracketsMatchingEnabled; }
    bool isCodeFoldingEnabled() const { return mCodeFoldingEnabled; }
    // Whether the block starting on the line (from 1) is folded: the next line is hidden.
    bool isFolded(int line) const;

    QSize sizeHint() const override;

signals:
    // Every change of the text.
    void modified();

public slots:
    void setLineNumbersVisible(bool visible);
    void setTextWrapEnabled(bool enabled);
    void setBracketsMatchingEnabled(bool enabled);
    void setCodeFoldingEnabled(bool enabled);
    // Lines are numbered from 1.
    void fold(int line);
    void unfold(int line);
    void toggleFold(int line);
    void textIndent();
    void textOudent();
    void updateCursor();
    void updateSidebar();
    void updateSidebar(const QRect &rect, int scroll);
    void onTextChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyFont(const QFont &font);
    // The offsets of the braces recorded on the line that still lie inside it.
    QList<int> recordedBraces(const QTextBlock &block) const;
    // Document position of the brace closing the '{' at position, or -1.
    int closingBrace(int position) const;
    // Document position of the brace opening the '}' just before position, or -1.
    int openingBrace(int position) const;
    // Document position of the brace closing the line's first closed block, or -1.
    int foldEnd(const QTextBlock &block) const;
    bool isFoldable(const QTextBlock &block) const;
    // Adds a tab at the start of every line from the selection's start to its
    // end, or removes one from those that start with one; then selects those lines.
    void changeLineStarts(bool indent);

    JSDocLayout *mLayout;
    AbstractCodingHighlighter *mHighlighter = nullptr;
    SidebarWidget *mSidebar;
    int mHighlighterKind = 0;
    bool mLineNumbersVisible = true;
    bool mTextWrapEnabled = true;
    bool mBracketsMatchingEnabled = true;
    bool mCodeFoldingEnabled = true;
    QColor mCursorLineColor = QColor(255, 255, 192);
    QColor mBracketMatchColor = QColor(180, 238, 180);
    QColor mBracketErrorColor = QColor(224, 128, 128);
    QList<int> mMatchPositions;
    QList<int> mErrorPositions;
};
