/*
 * Gives the drop-down list's tab a multi-line box for its per-language text. This tab builds
 * neither the label nor the placeholder row, so it overrides both per-language slots: the base's
 * load fills the box, and edits in the box are stored in the same language record.
 */
#include "SheetFormListBoxMainWidget.h"

#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "PlainTextEdit.h"

#include <QLabel>
#include <QVBoxLayout>

SheetFormListBoxMainWidget::SheetFormListBoxMainWidget(QWidget *parent) : SheetFormInputMainWidget(parent)
{
    addMandatoryRow();
    addElementsRow();
    finishLayout();
}

void SheetFormListBoxMainWidget::addElementsRow()
{
    auto *caption = new QLabel(tr("Fill below list elements in each line"), this);
    caption->setWordWrap(true);
    contentLayout()->addWidget(caption);
    contentLayout()->addSpacing(5);
    mElements = new PlainTextEdit(this);
    mElements->setPlaceholderText(tr("Elem 1 ..."));
    mElements->setMaxLength(2048);
    mElements->setMinimumHeight(180);
    connect(mElements, &PlainTextEdit::modified, this,
            &SheetFormListBoxMainWidget::onModifyMultilingualDatas);
    contentLayout()->addWidget(mElements);
    addSpacing();
}

void SheetFormListBoxMainWidget::onLoadMultilingualDatas()
{
    if (DataMultiLingualFormInput *record = languageRecord()) {
        // Keeps the load from emitting modified, which would store the text again and report a
        // change.
        const QSignalBlocker blocker(mElements);
        mElements->setPlainText(record->text());
    }
}

void SheetFormListBoxMainWidget::onModifyMultilingualDatas()
{
    // The options keep their lines and blanks as typed.
    if (DataMultiLingualFormInput *record = languageRecord())
        record->setText(mElements->toPlainText());
    // Comes after the record is written, so whatever handles the change finds the new options.
    onModifyElementWithHTML();
}
