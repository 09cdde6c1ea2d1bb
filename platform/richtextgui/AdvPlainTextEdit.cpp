/*
 * Loads a stored fragment into a text editor, reads it back and changes its character styles.
 */
#include "AdvPlainTextEdit.h"

#include "SmtDocumentConverter.h"
#include "SmtTextSaveContext.h"

#include <QSignalBlocker>

AdvPlainTextEdit::AdvPlainTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &AdvPlainTextEdit::modified);
}

void AdvPlainTextEdit::setEnhancedHtml(const QString &fragment, const QList<QByteArray> &linkDatas)
{
    // Loading is not an edit, so modified must stay silent.
    const QSignalBlocker blocker(this);
    // The anchors in the document index this list, so it is kept for toPlainTextEnhanced to
    // resolve them.
    mLinks = linkDatas;
    setHtml(SmtDocumentConverter::toEditorHtml(fragment));
}

void AdvPlainTextEdit::toPlainTextEnhanced(SmtTextSaveContext &save) const
{
    save.html = SmtDocumentConverter::fromDocument(*document(), mLinks, &save.linkDatas);
    save.plainText = toPlainText();
}

bool AdvPlainTextEdit::hasCharStyle(CharStyle style) const
{
    const QTextCharFormat format = currentCharFormat();
    switch (style) {
    case CharStyle::Bold:
        // Weights heavier than Bold count as bold too.
        return format.fontWeight() >= QFont::Bold;
    case CharStyle::Italic:
        return format.fontItalic();
    case CharStyle::Underline:
        return format.fontUnderline();
    case CharStyle::StrikeOut:
        return format.fontStrikeOut();
    }
    return false;
}

void AdvPlainTextEdit::setCharStyle(CharStyle style, bool on)
{
    // Holds the one property being changed, so the merge leaves the others alone. Clearing writes
    // an explicit value, because a merge cannot remove a property.
    QTextCharFormat format;
    switch (style) {
    case CharStyle::Bold:
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case CharStyle::Italic:
        format.setFontItalic(on);
        break;
    case CharStyle::Underline:
        format.setFontUnderline(on);
        break;
    case CharStyle::StrikeOut:
        format.setFontStrikeOut(on);
        break;
    }
    mergeCurrentCharFormat(format);
}
