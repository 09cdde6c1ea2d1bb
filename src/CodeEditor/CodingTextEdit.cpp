/*
 * Ties the text, the brace records on its lines and the margin together. closingBrace and
 * openingBrace walk the records to pair braces, and both the cursor marks and folding build on
 * those pairs. An edit, a scroll, a resize, a zoom or a change of the margin's settings ends in
 * updateSidebar, which measures the margin anew and hands it the lines on screen. Folding hides
 * text blocks without touching their text, so its state lives in the blocks' visibility, where
 * isFolded reads it back.
 */
#include "CodingTextEdit.h"

#include "CodeEditor/Highlighter_HTACCESS.h"
#include "CodeEditor/Highlighter_HTML.h"
#include "CodeEditor/Highlighter_HTML2.h"
#include "CodeEditor/Highlighter_JS.h"
#include "CodeEditor/JSBlockData.h"
#include "CodeEditor/JSDocLayout.h"
#include "CodeEditor/SidebarWidget.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// Width of a tab stop in spaces; applyFont turns it into pixels of the current font.
const int TAB_STOP_SPACES = 6;
const int SMALLEST_POINT_SIZE = 10;
const int LARGEST_POINT_SIZE = 40;
// Largest change of the point size that one wheel event can make.
const int LARGEST_ZOOM_STEP = 3;

// Gives null for kind 0 and for a number without a case, such as 3, so the result must be tested
// before use.
AbstractCodingHighlighter *createHighlighter(int kind, QTextDocument *document)
{
    switch (kind) {
    case 1:
        return new Highlighter_HTML(document);
    case 2:
        return new Highlighter_JS(document);
    case 4:
        return new Highlighter_HTACCESS(document);
    case 5:
        return new Highlighter_HTML2(document);
    default:
        return nullptr;
    }
}

// Covers the one character after position. A brace's position always has a valid position + 1,
// since a block separator follows the text.
QTextEdit::ExtraSelection characterSelection(QTextDocument *document, int position, const QColor &color)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document);
    selection.cursor.setPosition(position);
    selection.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    selection.format.setBackground(color);
    return selection;
}

} // namespace

CodingTextEdit::CodingTextEdit(QWidget *parent)
    : QPlainTextEdit(parent), mLayout(nullptr), mSidebar(new SidebarWidget(this))
{
    auto *codeDocument = new QTextDocument(this);
    // The layout is installed before setDocument, because QPlainTextEdit accepts only a document
    // whose layout is a QPlainTextDocumentLayout.
    mLayout = new JSDocLayout(codeDocument);
    codeDocument->setDocumentLayout(mLayout);
    setDocument(codeDocument);
    QFont codeFont = font();
    codeFont.setStyleHint(QFont::Monospace);
    codeFont.setFixedPitch(true);
    // The hint alone does not replace a family that exists, and the
    // interface family of most desktops has no fixed-pitch face: the generic
    // fixed-pitch family then serves (where no such alias exists, the hint
    // picks the face).
    if (!QFontInfo(codeFont).fixedPitch())
        codeFont.setFamily(QStringLiteral("monospace"));
    applyFont(codeFont);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodingTextEdit::updateCursor);
    // The margin follows every change of the text, not only changes of the
    // number of lines: an edit moves lines and braces too. It listens to the
    // document, so that it stays right while an owner blocks the editor's
    // signals to load a text.
    connect(codeDocument, &QTextDocument::contentsChanged, this, qOverload<>(&CodingTextEdit::updateSidebar));
    connect(this, &QPlainTextEdit::updateRequest, this,
            qOverload<const QRect &, int>(&CodingTextEdit::updateSidebar));
    connect(this, &QPlainTextEdit::textChanged, this, &CodingTextEdit::onTextChanged);
    connect(mSidebar, &SidebarWidget::requestToggleFold, this, &CodingTextEdit::toggleFold);
    // The connections above report later changes, so the margin and the current line get their
    // first state here.
    updateSidebar();
    updateCursor();
}

void CodingTextEdit::setHighlighter(int kind)
{
    if (kind == mHighlighterKind)
        return;
    mHighlighterKind = kind;
    // The old highlighter goes before the new one colours: its destructor takes the formats off
    // the document's lines and would wipe fresh colours.
    delete mHighlighter;
    mHighlighter = createHighlighter(kind, document());
    if (mHighlighter) {
        // The first pass runs now rather than on the next turn of the event
        // loop, so that the margin and the cursor marks below see the braces
        // it records; colouring is no change of the text.
        const QSignalBlocker blocker(document());
        mHighlighter->rehighlight();
    }
    updateSidebar();
    updateCursor();
}

// The last line, which has no next line, and a number outside the document count as not folded.
bool CodingTextEdit::isFolded(int line) const
{
    const QTextBlock next = document()->findBlockByNumber(line - 1).next();
    return next.isValid() && !next.isVisible();
}

QSize CodingTextEdit::sizeHint() const
{
    return QSize(QPlainTextEdit::minimumSizeHint().width(), 20);
}

void CodingTextEdit::setLineNumbersVisible(bool visible)
{
    mLineNumbersVisible = visible;
    updateSidebar();
}

void CodingTextEdit::setTextWrapEnabled(bool enabled)
{
    mTextWrapEnabled = enabled;
    setLineWrapMode(enabled ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// The marks are rebuilt at once, so they appear or vanish without waiting for the cursor to move.
void CodingTextEdit::setBracketsMatchingEnabled(bool enabled)
{
    mBracketsMatchingEnabled = enabled;
    updateCursor();
}

void CodingTextEdit::setCodeFoldingEnabled(bool enabled)
{
    mCodeFoldingEnabled = enabled;
    updateSidebar();
}

void CodingTextEdit::fold(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    const int end = block.isValid() ? foldEnd(block) : -1;
    if (end < 0)
        return;
    const QTextBlock endBlock = document()->findBlock(end);
    for (QTextBlock hidden = block.next(); hidden.isValid() && hidden != endBlock; hidden = hidden.next()) {
        hidden.setVisible(false);
        // The scroll range is built from the blocks' line counts, so a hidden line has to count as
        // none.
        hidden.setLineCount(0);
    }
    // Blocks were changed behind the layout's back; marking the range from the folding line
    // through the closing brace makes it measure them again.
    document()->markContentsDirty(block.position(), end + 1 - block.position());
    updateSidebar();
    viewport()->update();
    mLayout->forceUpdate();
}

// Shows the unbroken run of hidden lines below the given one. No record of nested folds is kept,
// so a fold inside the run opens with it.
void CodingTextEdit::unfold(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextBlock last = block;
    for (QTextBlock shown = block.next(); shown.isValid() && !shown.isVisible(); shown = shown.next()) {
        shown.setVisible(true);
        // Undoes the zero set by fold, taking the number of rows from the block's own text layout.
        shown.setLineCount(shown.layout()->lineCount());
        last = shown;
    }
    document()->markContentsDirty(block.position(), last.position() + last.length() - 1 - block.position());
    updateSidebar();
    viewport()->update();
    mLayout->forceUpdate();
}

void CodingTextEdit::toggleFold(int line)
{
    if (isFolded(line))
        unfold(line);
    else
        fold(line);
}

void CodingTextEdit::textIndent()
{
    changeLineStarts(true);
}

void CodingTextEdit::textOudent()
{
    changeLineStarts(false);
}

// Rebuilds the extra selections from scratch. A brace counts as touched when the cursor stands
// just before a '{' or just after a '}', so between "}" and "{" both are looked up. A pair gets
// the match colour, a brace without partner the error colour. A read-only editor shows no marks,
// not even the current line.
void CodingTextEdit::updateCursor()
{
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    mMatchPositions.clear();
    mErrorPositions.clear();
    const QTextCursor cursor = textCursor();
    if (mBracketsMatchingEnabled && cursor.block().userData()) {
        const int position = cursor.position();
        if (document()->characterAt(position) == QLatin1Char('{')) {
            const int match = closingBrace(position);
            if (match >= 0)
                mMatchPositions << position << match;
            else
                mErrorPositions << position;
        }
        // At the start of the document this asks for position -1, for which characterAt gives a
        // null character, so the test fails.
        if (document()->characterAt(position - 1) == QLatin1Char('}')) {
            const int match = openingBrace(position);
            if (match >= 0)
                mMatchPositions << position - 1 << match;
            else
                mErrorPositions << position - 1;
        }
    }
    QList<QTextEdit::ExtraSelection> selections;
    QTextEdit::ExtraSelection currentLine;
    currentLine.format.setBackground(mCursorLineColor);
    currentLine.format.setProperty(QTextFormat::FullWidthSelection, true);
    currentLine.cursor = cursor;
    // Without a selection the full-width mark stays at the cursor instead of spreading over
    // selected lines.
    currentLine.cursor.clearSelection();
    selections << currentLine;
    // Brace marks are added after the current line, so their background wins where both cover a
    // character.
    for (int position : qAsConst(mMatchPositions))
        selections << characterSelection(document(), position, mBracketMatchColor);
    for (int position : qAsConst(mErrorPositions))
        selections << characterSelection(document(), position, mBracketErrorColor);
    setExtraSelections(selections);
}

// Sets the margin's width, makes room for it beside the viewport, then lists the lines on screen.
// With both columns off, the margin is hidden and its room given back.
void CodingTextEdit::updateSidebar()
{
    if (!mLineNumbersVisible && !mCodeFoldingEnabled) {
        mSidebar->hide();
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    mSidebar->setFont(font());
    mSidebar->show();
    const QFontMetrics metrics(font());
    int width = 0;
    if (mLineNumbersVisible) {
        int digits = 2;
        // Starts at two places and adds one per power of ten below the line count: 9 lines give 2,
        // 120 lines give 4. The 64-bit power cannot overflow while it climbs past an int line
        // count.
        for (qint64 power = 10; power < blockCount(); power *= 10)
            ++digits;
        width = digits * metrics.horizontalAdvance(QLatin1Char('w'));
    }
    const int foldWidth =
        mCodeFoldingEnabled ? qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w'))) : 0;
    width += foldWidth;
    mSidebar->setFoldColumnWidth(foldWidth);
    setViewportMargins(width, 0, 0, 0);
    const QRect contents = contentsRect();
    mSidebar->setGeometry(contents.left(), contents.top(), width, contents.height());

    QVector<SidebarWidget::LineEntry> lines;
    QTextBlock block = firstVisibleBlock();
    // Tops are in viewport coordinates; from the first visible block on, each block's top is the
    // bottom of the one before it.
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= mSidebar->height()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        // Hidden lines get no entry, so the numbers jump across a fold, for example from 3 to 7.
        if (block.isVisible() && bottom >= 0) {
            const int number = block.blockNumber() + 1;
            lines << SidebarWidget::LineEntry{qRound(top), number, isFoldable(block),
                                              mCodeFoldingEnabled && isFolded(number)};
        }
        block = block.next();
        top = bottom;
    }
    mSidebar->setLines(lines);
    mSidebar->update();
}

// Repaint requests without scrolling, such as a blinking cursor's, leave the margin alone; edits
// reach it through contentsChanged.
void CodingTextEdit::updateSidebar(const QRect &rect, int scroll)
{
    Q_UNUSED(rect)
    if (scroll != 0)
        updateSidebar();
}

void CodingTextEdit::onTextChanged()
{
    emit modified();
}

// Tab works on whole lines even without a selection, so it never inserts a tab at the cursor. Qt
// delivers Shift+Tab as Key_Backtab.
void CodingTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab) {
        textIndent();
        event->accept();
    } else if (event->key() == Qt::Key_Backtab) {
        textOudent();
        event->accept();
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

void CodingTextEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    updateSidebar();
}

void CodingTextEdit::wheelEvent(QWheelEvent *event)
{
    // Ctrl must be the sole modifier; Ctrl+Shift, for instance, goes to the base class.
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A usual wheel notch of 120 gives 6, cut to 3 points; a delta below 20 divides to 0 and
    // leaves the size as it is.
    const int step = qBound(-LARGEST_ZOOM_STEP, event->angleDelta().y() / 20, LARGEST_ZOOM_STEP);
    QFont zoomed = font();
    // From 39 points a step of 3 stops at 40. A font sized in pixels reports -1 and so lands on
    // 10.
    zoomed.setPointSize(qBound(SMALLEST_POINT_SIZE, zoomed.pointSize() + step, LARGEST_POINT_SIZE));
    applyFont(zoomed);
    updateSidebar();
    event->accept();
}

// The tab distance is stored in pixels, so a font change has to pass through here or tabs keep the
// old width. With spaces 8 pixels wide it is 48.
void CodingTextEdit::applyFont(const QFont &codeFont)
{
    setFont(codeFont);
    setTabStopDistance(TAB_STOP_SPACES * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
}

// Callers index the line's text with these offsets, so the range check below keeps them inside it.
// A line without brace data gives an empty list.
QList<int> CodingTextEdit::recordedBraces(const QTextBlock &block) const
{
    QList<int> braces;
    const auto *data = dynamic_cast<const JSBlockData *>(block.userData());
    if (!data)
        return braces;
    // A list survives edits of its line that a highlighter did not see (a
    // line left without braces, another highlighter): offsets beyond the
    // line's text are no longer read.
    const int lineLength = block.length() - 1;
    for (int offset : data->bracePositions()) {
        if (offset >= 0 && offset < lineLength)
            braces << offset;
    }
    return braces;
}

// Walks forward with a depth of 1 for the brace at position. In "{ a { b } }" from 0, offset 4
// raises it to 2, offset 8 lowers it to 1 and offset 10 to 0, so 10 is returned. Lines without
// records are passed over.
int CodingTextEdit::closingBrace(int position) const
{
    QTextBlock block = document()->findBlock(position);
    // Nothing recorded on the starting line means no answer, found without a walk to the
    // document's end.
    if (recordedBraces(block).isEmpty())
        return -1;
    int depth = 1;
    for (; block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int offset : recordedBraces(block)) {
            const int at = block.position() + offset;
            if (at <= position)
                continue;
            depth += text.at(offset) == QLatin1Char('{') ? 1 : -1;
            if (depth == 0)
                return at;
        }
    }
    return -1;
}

// Mirror of closingBrace: lines and their offsets are read backwards, and a '}' raises the depth.
// In "{ a { b } }" with position 11, offsets 8, 4 and 0 give depths 2, 1 and 0.
int CodingTextEdit::openingBrace(int position) const
{
    const int brace = position - 1;
    int depth = 1;
    for (QTextBlock block = document()->findBlock(position); block.isValid(); block = block.previous()) {
        const QString text = block.text();
        // Kept in a variable because both reverse iterators must come from the same list, and
        // recordedBraces builds a new one per call.
        const QList<int> braces = recordedBraces(block);
        for (auto offset = braces.crbegin(); offset != braces.crend(); ++offset) {
            const int at = block.position() + *offset;
            if (at >= brace)
                continue;
            depth += text.at(*offset) == QLatin1Char('}') ? 1 : -1;
            if (depth == 0)
                return at;
        }
    }
    return -1;
}

// Tries the line's opening braces from the left. In "} else {" the leading '}' is skipped, and a
// '{' that is never closed gives way to the next one.
int CodingTextEdit::foldEnd(const QTextBlock &block) const
{
    const QString text = block.text();
    for (int offset : recordedBraces(block)) {
        if (text.at(offset) != QLatin1Char('{'))
            continue;
        const int end = closingBrace(block.position() + offset);
        if (end >= 0)
            return end;
    }
    return -1;
}

bool CodingTextEdit::isFoldable(const QTextBlock &block) const
{
    if (!mCodeFoldingEnabled)
        return false;
    const int end = foldEnd(block);
    return end >= 0 && document()->findBlock(end).blockNumber() >= block.blockNumber() + 2;
}

// The edit block makes the whole change one undo step. A selection that ends at the very start of
// a line includes that line too.
void CodingTextEdit::changeLineStarts(bool indent)
{
    QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    // The end is found by comparing blocks, not positions, since each tab added or removed shifts
    // the text after it.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        if (indent)
            cursor.insertText(QStringLiteral("\t"));
        else if (block.text().startsWith(QLatin1Char('\t')))
            cursor.deleteChar();
        if (block == last)
            break;
    }
    cursor.endEditBlock();
    // Positions are read again after the edits. The selection spans the lines without the final
    // separator, so another Tab acts on the same lines.
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}
