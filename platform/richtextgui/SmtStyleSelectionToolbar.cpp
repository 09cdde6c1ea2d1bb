/*
 * Shows a column of toggle buttons that stay in step with a text editor in both directions. A
 * click sends the button's style to the editor, and a change of the editor's current format sets
 * the buttons again. The second path blocks the buttons' signals, so the two do not feed each
 * other. The editor must not be null and has to outlive the tool bar's use of it.
 */
#include "SmtStyleSelectionToolbar.h"

#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

SmtStyleSelectionToolbar::SmtStyleSelectionToolbar(AdvPlainTextEdit *edit, QWidget *parent)
    : QWidget(parent), mEdit(edit)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    addButton(AdvPlainTextEdit::CharStyle::Bold, tr("B"), tr("Bold"));
    addButton(AdvPlainTextEdit::CharStyle::Italic, tr("I"), tr("Italic"));
    addButton(AdvPlainTextEdit::CharStyle::Underline, tr("U"), tr("Underline"));
    addButton(AdvPlainTextEdit::CharStyle::StrikeOut, tr("S"), tr("Strike-through"));
    layout->addStretch(1);
    connect(mEdit, &QTextEdit::currentCharFormatChanged, this, &SmtStyleSelectionToolbar::showStylesAtCursor);
    // The signal reports only later changes, so the first state is fetched here, once the buttons
    // exist.
    showStylesAtCursor();
}

void SmtStyleSelectionToolbar::addButton(AdvPlainTextEdit::CharStyle style, const QString &text,
                                         const QString &toolTip)
{
    auto *button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setCheckable(true);
    // Clicking leaves the keyboard focus in the editor, so typing goes on with the new style.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setBold(style == AdvPlainTextEdit::CharStyle::Bold);
    font.setItalic(style == AdvPlainTextEdit::CharStyle::Italic);
    font.setUnderline(style == AdvPlainTextEdit::CharStyle::Underline);
    font.setStrikeOut(style == AdvPlainTextEdit::CharStyle::StrikeOut);
    button->setFont(font);
    connect(button, &QToolButton::toggled, this, [this, style](bool on) { mEdit->setCharStyle(style, on); });
    layout()->addWidget(button);
    mButtons.insert(style, button);
}

void SmtStyleSelectionToolbar::showStylesAtCursor()
{
    for (auto it = mButtons.cbegin(); it != mButtons.cend(); ++it) {
        // Otherwise setChecked() would emit toggled() and write the style back into the text just
        // because the cursor moved.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(mEdit->hasCharStyle(it.key()));
    }
}
