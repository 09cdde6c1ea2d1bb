#pragma once

#include "TranslationMessageTool/WrapperResultTranslationItem.h"

#include <QWidget>

class AdvPlainTextEdit;
class SmtStyleSelectionToolbar;
class TranslationMessageToolContext;

// The editor a result row of the site-texts tool opens over one language of
// its text. Every change goes into the text's working copy in the context,
// never into the project. A rich text keeps its paragraphs, character
// styles and links, and gets the style tool bar; a plain text is edited and
// written as plain text. Typed or pasted markup stays text in both.
class SmtTranslationMessageWidget : public QWidget
{
    Q_OBJECT

public:
    // The context belongs to the dialog and outlives the editor.
    SmtTranslationMessageWidget(TranslationMessageToolContext *context,
                                const WrapperResultTranslationItem &item, const QString &lang,
                                QWidget *parent = nullptr);

    AdvPlainTextEdit *textEdit() const { return mEdit; }
    // Null for a plain text.
    SmtStyleSelectionToolbar *styleToolbar() const { return mStyles; }

signals:
    void modified();

public slots:
    void onTextModify();

private:
    TranslationMessageToolContext *mContext;
    WrapperResultTranslationItem mItem;
    QString mLang;
    AdvPlainTextEdit *mEdit;
    SmtStyleSelectionToolbar *mStyles = nullptr;
};
