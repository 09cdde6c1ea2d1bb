/*
 * Edits one language's text in a private copy of the whole record, so the other languages' texts
 * and the settings come back unchanged with OK.
 */
#include "HtmlEditionDialog.h"

#include "CodeEditor/CodingTextEdit.h"
#include "Project/Languages/LanguageManager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

HtmlEditionDialog::HtmlEditionDialog(QWidget *parent, HtmlCode *code, int highlighterKind)
    : Dialog(parent), mCode(*code), mTarget(code), mEditor(new CodingTextEdit(this))
{
    enableAutoSaveGeometry();
    auto *layout = new QVBoxLayout(this);
    mEditor->setPlainText(mCode.code(LanguageManager::instance()->currentLang()));
    mEditor->setHighlighter(highlighterKind);
    mEditor->setPlaceholderText(QCoreApplication::translate("HtmlCodeBox", "Type HTML code here"));
    layout->addWidget(mEditor);
    addDialogBox_OkCancel(layout);
    setMinimumSize(500, 400);
}

void HtmlEditionDialog::setPlaceholderText(const QString &text)
{
    mEditor->setPlaceholderText(text);
}

void HtmlEditionDialog::accept()
{
    // The copy's own language switch decides whether the text becomes this language's code or the
    // shared one.
    mCode.setCode(LanguageManager::instance()->currentLang(), mEditor->toPlainText());
    *mTarget = mCode;
    // Closing comes last, so the caller finds its record already updated when exec() returns.
    Dialog::accept();
}
