#pragma once

#include "TranslationMessageTool/WrapperResultTranslationItem.h"

#include <QWidget>

class QTextEdit;
class TranslationMessageToolContext;

// The editor a result row of the site-texts tool opens over one language of
// its text. Every change goes into the text's working copy in the context,
// never into the project. A rich text keeps its paragraphs, emphasis and
// links (through the allow-listed converter); typed markup stays text.
class SmtTranslationMessageWidget : public QWidget
{
    Q_OBJECT

public:
    // The context belongs to the dialog and outlives the editor.
    SmtTranslationMessageWidget(TranslationMessageToolContext *context,
                                const WrapperResultTranslationItem &item, const QString &lang,
                                QWidget *parent = nullptr);

    QTextEdit *textEdit() const { return mEdit; }
    // Whether the text is stored as a rich fragment rather than plain text.
    static bool isRichText(const SmtMultiLangTextItem &text);

signals:
    void modified();

public slots:
    void onTextModify();

private:
    TranslationMessageToolContext *mContext;
    WrapperResultTranslationItem mItem;
    QString mLang;
    bool mRich;
    // The links of the value when the editor opened: the editor's anchors
    // index this list.
    QList<QByteArray> mLinks;
    QTextEdit *mEdit;
};
