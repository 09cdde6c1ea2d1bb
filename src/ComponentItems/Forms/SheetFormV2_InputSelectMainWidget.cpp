/*
 * Edits a drop-down list's default message and its entries in the tab's current language. A
 * selection fills the two controls from the list, and a change in either one sends both texts back
 * through onModifyMultilingualDatas(). Nothing is cached between these steps: the list is looked
 * up again through editedList() each time, and another kind of component makes both slots return
 * early.
 */
#include "SheetFormV2_InputSelectMainWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const int TEXT_MAX_LENGTH = 256;
const int ELEMENTS_MAX_LENGTH = 2048;
const int ELEMENTS_MIN_HEIGHT = 180;
const int GAP = 5;

} // namespace

SheetFormV2_InputSelectMainWidget::SheetFormV2_InputSelectMainWidget(QWidget *parent)
    : SheetFormV2InputMainWidget(parent)
{
    addMandatoryRow();
    buildListRows();
    addMailLabelRow();
    addPhpNameRow();
    finishLayout();
}

void SheetFormV2_InputSelectMainWidget::buildListRows()
{
    QVBoxLayout *layout = contentLayout();
    layout->addSpacing(GAP);
    auto *messageLabel = new QLabel(tr("Fill defaut text message"), this);
    messageLabel->setWordWrap(true);
    layout->addWidget(messageLabel);
    layout->addSpacing(GAP);
    mDefaultMessage = new LineEdit(this);
    mDefaultMessage->setMaxLength(TEXT_MAX_LENGTH);
    mDefaultMessage->setPlaceholderText(tr("Default text list placeholder"));
    // Both controls share this slot, so editing one also stores the other's current text.
    connect(mDefaultMessage, &LineEdit::modified, this,
            &SheetFormV2_InputSelectMainWidget::onModifyMultilingualDatas);
    layout->addWidget(mDefaultMessage);

    layout->addSpacing(GAP);
    auto *elementsLabel = new QLabel(tr("Fill below list elements in each line"), this);
    elementsLabel->setWordWrap(true);
    layout->addWidget(elementsLabel);
    layout->addSpacing(GAP);
    mElements = new PlainTextEdit(this);
    mElements->setPlaceholderText(QStringLiteral("Elem 1 ..."));
    // The limit is set on the control holding the whole block of entries, line breaks included,
    // not on each entry.
    mElements->setMaxLength(ELEMENTS_MAX_LENGTH);
    mElements->setMinimumHeight(ELEMENTS_MIN_HEIGHT);
    connect(mElements, &PlainTextEdit::modified, this,
            &SheetFormV2_InputSelectMainWidget::onModifyMultilingualDatas);
    layout->addWidget(mElements);
    addSpacing();
}

void SheetFormV2_InputSelectMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    loadInputControls();
    onLoadMultilingualDatas();
}

DataItemFormV2_InputSelect *SheetFormV2_InputSelectMainWidget::editedList() const
{
    return dynamic_cast<DataItemFormV2_InputSelect *>(editedDataItem());
}

void SheetFormV2_InputSelectMainWidget::onLoadMultilingualDatas()
{
    DataItemFormV2_InputSelect *list = editedList();
    if (!list)
        return;
    const QString lang = langKey().code();
    // If this call emitted modified, the storing slot would run while the message control still
    // held the previous text, and would write that text into this list.
    mElements->setPlainTextMuted(list->elements().toPlainText(lang));
    mDefaultMessage->setTextMuted(list->defaultMessage().toPlainText(lang));
}

void SheetFormV2_InputSelectMainWidget::onModifyMultilingualDatas()
{
    DataItemFormV2_InputSelect *list = editedList();
    if (!list)
        return;
    const QString lang = langKey().code();
    // The text is stored as typed because line breaks separate the entries; simplified() would
    // turn the two lines "A" and "B" into the single entry "A B".
    list->elements().setPlainText(lang, mElements->toPlainText());
    list->defaultMessage().setPlainText(lang, mDefaultMessage->text());
    // Announced once, after both texts are stored, so one edit gives one change.
    onModifyElementWithHTML();
}
