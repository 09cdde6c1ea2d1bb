#pragma once

#include "AdvPlainTextEdit.h"

#include <QMap>
#include <QWidget>

class QToolButton;

// A column of toggle buttons, one per character style a stored fragment
// may hold, over a text editor: each shows whether the style applies at the
// cursor and sets or clears it on the selection.
class SmtStyleSelectionToolbar : public QWidget
{
    Q_OBJECT

public:
    // The editor outlives the tool bar.
    explicit SmtStyleSelectionToolbar(AdvPlainTextEdit *edit, QWidget *parent = nullptr);

    QToolButton *button(AdvPlainTextEdit::CharStyle style) const { return mButtons.value(style); }

private:
    void addButton(AdvPlainTextEdit::CharStyle style, const QString &text, const QString &toolTip);
    void showStylesAtCursor();

    AdvPlainTextEdit *mEdit;
    QMap<AdvPlainTextEdit::CharStyle, QToolButton *> mButtons;
};
