/*
 * Shows and stores three texts of a form in the language given by langKey(). Loading, which also
 * serves as the answer to onLoadMultilingualDatas(), fills the controls without announcing a
 * change. An edit in any of them runs onModifyMultilingualDatas(), which writes all three texts
 * for that language and then records the change.
 */
#include "SheetFormTextWidget.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "LineEdit.h"
#include "WebMessages/TrVoWebMessagesMgr.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

// The rows are laid out while the members are initialized, so the order of the members in the
// class decides that the label stands above the tool tip.
SheetFormTextWidget::SheetFormTextWidget(QWidget *parent)
    : SheetWidget(parent)
    , mLabel(addTextRow(tr("Button label")))
    , mTooltip(addTextRow(tr("Button tooltip")))
    , mMessage(new QPlainTextEdit(this))
{
    addSectionLabel(tr("Success mail message"));
    mMessage->setMaximumHeight(50);
    contentLayout()->addWidget(mMessage);
    // textChanged() also fires when code sets the text, which is why the load blocks the signals
    // of this edit.
    connect(mMessage, &QPlainTextEdit::textChanged, this, &SheetFormTextWidget::onModifyMultilingualDatas);
    finishLayout();
}

LineEdit *SheetFormTextWidget::addTextRow(const QString &section)
{
    addSectionLabel(section);
    auto *edit = new LineEdit(this);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(edit, &LineEdit::modified, this, &SheetFormTextWidget::onModifyMultilingualDatas);
    contentLayout()->addWidget(edit);
    return edit;
}

void SheetFormTextWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    onLoadMultilingualDatas();
}

DataItemForm *SheetFormTextWidget::form() const
{
    return dynamic_cast<DataItemForm *>(editedDataItem());
}

void SheetFormTextWidget::onLoadMultilingualDatas()
{
    mMessage->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::FORM_SENT, QString()));
    DataItemForm *edited = form();
    if (!edited)
        return;
    const QString code = langKey().code();
    mLabel->setTextMuted(edited->core().texts().label().toPlainText(code));
    mTooltip->setTextMuted(edited->core().texts().tooltip().toPlainText(code));
    // Unblocked, setPlainText() would run the store and record a change merely because a form was
    // selected.
    const QSignalBlocker blocker(mMessage);
    mMessage->setPlainText(edited->successMessage().toPlainText(code));
}

void SheetFormTextWidget::onModifyMultilingualDatas()
{
    if (DataItemForm *edited = form()) {
        const QString code = langKey().code();
        // Only the label has its blanks simplified: "  Send   now " is stored as "Send now", while
        // line breaks in the message are kept.
        edited->core().texts().label().setPlainText(code, mLabel->text().simplified());
        edited->core().texts().tooltip().setPlainText(code, mTooltip->text());
        edited->successMessage().setPlainText(code, mMessage->toPlainText());
    }
    onModifyElementWithHTML();
}
