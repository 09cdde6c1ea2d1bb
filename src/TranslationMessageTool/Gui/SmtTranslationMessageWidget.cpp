/*
 * Loads one language of a text into an editor and writes each modification to the working copy
 * held by the context. The constructor reads through textOrCopy, so an editor opened again on an
 * edited text shows the earlier edits. onTextModify is the writing side, and its first call for a
 * text creates the copy.
 */
#include "SmtTranslationMessageWidget.h"

#include "AdvPlainTextEdit.h"
#include "SmtMultiLangTextItem.h"
#include "SmtPlainTextEditWrapper.h"
#include "SmtStyleSelectionToolbar.h"
#include "SmtTextSaveContext.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"

#include <QHBoxLayout>

SmtTranslationMessageWidget::SmtTranslationMessageWidget(TranslationMessageToolContext *context,
                                                         const WrapperResultTranslationItem &item,
                                                         const QString &lang, QWidget *parent)
    : QWidget(parent), mContext(context), mItem(item), mLang(lang)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto *wrapper = new SmtPlainTextEditWrapper(this);
    mEdit = wrapper->textEdit();
    if (mItem.html) {
        mStyles = new SmtStyleSelectionToolbar(mEdit, this);
        layout->addWidget(mStyles);
    }
    layout->addWidget(wrapper, 1);

    const SmtTextTranslatableItem *value = mContext->textOrCopy(mItem.text).find(mLang);
    if (mItem.html && value) {
        // A text never given a fragment shows its plain text.
        const QString fragment = value->html().isEmpty()
                                     ? SmtTextTranslatableItem::htmlOfPlainText(value->toPlainText())
                                     : value->html();
        mEdit->setEnhancedHtml(fragment, value->linkDatas());
    } else if (value) {
        mEdit->setPlainText(value->toPlainText());
    }
    mEdit->setFocus();
    // Connected after the content is set, so that loading it cannot reach onTextModify and create
    // a working copy of a text nobody changed.
    connect(mEdit, &AdvPlainTextEdit::modified, this, &SmtTranslationMessageWidget::onTextModify);
}

void SmtTranslationMessageWidget::onTextModify()
{
    SmtMultiLangTextItem &copy = mContext->editedCopy(mItem.text, mItem.page);
    SmtTextSaveContext save;
    // One call fills the save context; mItem.html then decides whether its fragment and links or
    // its plain text are stored.
    mEdit->toPlainTextEnhanced(save);
    if (mItem.html)
        copy[mLang].setHtml(save.html, save.linkDatas);
    else
        copy.setPlainText(mLang, save.plainText);
    emit modified();
}
