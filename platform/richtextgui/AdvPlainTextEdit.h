#pragma once

#include <QByteArray>
#include <QList>
#include <QTextEdit>

struct SmtTextSaveContext;

// The text editor of the rich-text framework for one language of a text.
// It shows a stored fragment with its paragraphs, the character styles the
// allow-list keeps and its links, or a plain text; whatever is typed or
// pasted arrives as text, so markup never enters through it.
class AdvPlainTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    // The character styles a fragment may hold.
    enum class CharStyle { Bold, Italic, Underline, StrikeOut };

    explicit AdvPlainTextEdit(QWidget *parent = nullptr);

    // Shows a stored fragment (cleaned through the allow-list first) whose
    // links index the link data.
    void setEnhancedHtml(const QString &fragment, const QList<QByteArray> &linkDatas);
    // The document as a stored fragment, the link data it still uses and
    // its plain text.
    void toPlainTextEnhanced(SmtTextSaveContext &save) const;

    bool hasCharStyle(CharStyle style) const;
    // Sets or clears the style on the selection, or on what is typed next.
    void setCharStyle(CharStyle style, bool on);

signals:
    // The text or its styles changed by an edit.
    void modified();

private:
    QList<QByteArray> mLinks;
};
