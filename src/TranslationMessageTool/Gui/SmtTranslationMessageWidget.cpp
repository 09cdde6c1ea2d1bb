#include "SmtTranslationMessageWidget.h"

#include "SmtDocumentConverter.h"
#include "SmtMultiLangTextItem.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"

#include <QTextEdit>
#include <QVBoxLayout>

SmtTranslationMessageWidget::SmtTranslationMessageWidget(TranslationMessageToolContext *context,
                                                         const WrapperResultTranslationItem &item,
                                                         const QString &lang, QWidget *parent)
    : QWidget(parent), mContext(context), mItem(item), mLang(lang)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    mEdit = new QTextEdit(this);
    // Pasted markup arrives as text: only the converter brings formatting in.
    mEdit->setAcceptRichText(false);
    layout->addWidget(mEdit);

    const SmtMultiLangTextItem &text = mContext->textOrCopy(mItem.text);
    mRich = isRichText(text);
    const SmtTextTranslatableItem *value = text.find(mLang);
    if (value)
        mLinks = value->linkDatas();
    if (mRich)
        mEdit->setHtml(SmtDocumentConverter::toEditorHtml(value ? value->html() : QString()));
    else
        mEdit->setPlainText(value ? value->toPlainText() : QString());
    mEdit->setFocus();
    connect(mEdit, &QTextEdit::textChanged, this, &SmtTranslationMessageWidget::onTextModify);
}

bool SmtTranslationMessageWidget::isRichText(const SmtMultiLangTextItem &text)
{
    for (const QString &lang : text.keys()) {
        const SmtTextTranslatableItem *value = text.find(lang);
        if (value->html() != SmtTextTranslatableItem::htmlOfPlainText(value->toPlainText()))
            return true;
    }
    return false;
}

void SmtTranslationMessageWidget::onTextModify()
{
    SmtMultiLangTextItem &copy = mContext->editedCopy(mItem.text, mItem.page);
    if (mRich) {
        QList<QByteArray> usedLinks;
        const QString html = SmtDocumentConverter::fromDocument(*mEdit->document(), mLinks, &usedLinks);
        copy[mLang].setHtml(html, usedLinks);
    } else {
        copy.setPlainText(mLang, mEdit->toPlainText());
    }
    emit modified();
}
