/*
 * Edits a one-line text input, including its choice between plain text and e-mail. The type combo
 * box drives a stack of two pages, and only the e-mail page has an option on it. Loading binds the
 * controls first, then fills the placeholder, and finally picks the page from the combo box. When
 * the user chooses a type, the page is switched before the change is announced.
 */
#include "SheetFormV2_LineEditMainWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "ControlBinder.h"
#include "Label.h"
#include "LineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const int TYPE_ROW_GAP = 5;

} // namespace

SheetFormV2_LineEditMainWidget::SheetFormV2_LineEditMainWidget(QWidget *parent)
    : SheetFormV2InputMainWidget(parent)
{
    addMandatoryRow();
    addMaxCharsRow();
    addPlaceholderRow();
    addMailLabelRow();
    buildTypeRow();
    addPhpNameRow();
    finishLayout();
}

void SheetFormV2_LineEditMainWidget::buildTypeRow()
{
    contentLayout()->addSpacing(TYPE_ROW_GAP);
    contentLayout()->addWidget(new Label(tr("Type of input text field"), this));
    contentLayout()->addSpacing(TYPE_ROW_GAP);
    mTypeCombo = new QComboBox(this);
    // The enum value is kept as item data, and showTypePage() compares that value and not the
    // entry's position.
    mTypeCombo->addItem(tr("Normal text input"), int(DataItemFormV2_LineEdit::TextType::Plain));
    mTypeCombo->addItem(tr("Fiel is an Email input"), int(DataItemFormV2_LineEdit::TextType::Email));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mTypeCombo);
    row->addStretch();
    contentLayout()->addLayout(row);
    // activated is not emitted when the index is set by code, which is why loadFromSelection() has
    // to call showTypePage() itself.
    connect(mTypeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &SheetFormV2_LineEditMainWidget::onChangeTypeInputText);

    mTypePages = new QStackedWidget(this);
    // This page stays empty: plain text has no further options, and showing it hides the reply-to
    // check box.
    mTextPage = new QWidget(mTypePages);
    mEmailPage = new QWidget(mTypePages);
    auto *emailLayout = new QVBoxLayout(mEmailPage);
    mReplyTo = new QCheckBox(tr("Use email as reply to"), mEmailPage);
    emailLayout->addWidget(mReplyTo);
    auto *description = new Label(tr("description use in reply to"), mEmailPage);
    description->setWordWrap(true);
    emailLayout->addWidget(description);
    mTypePages->addWidget(mTextPage);
    mTypePages->addWidget(mEmailPage);
    contentLayout()->addWidget(mTypePages);
    addSpacing();
}

void SheetFormV2_LineEditMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    loadInputControls();
    onLoadMultilingualDatas();
    // Comes after loadInputControls(), since the page is derived from the entry the binding has
    // selected.
    showTypePage();
}

// Extends the base's binding with the type and the reply-to flag. For another component it returns
// early and leaves these two controls as they were.
void SheetFormV2_LineEditMainWidget::loadInputControls()
{
    SheetFormV2InputMainWidget::loadInputControls();
    auto *input = dynamic_cast<DataItemFormV2_LineEdit *>(editedDataItem());
    if (!input)
        return;
    // The combo's binding writes on currentIndexChanged, before activated.
    ControlBinder::bind(mTypeCombo, &input->textTypeValue());
    // The change is announced after the binder wrote it into the input.
    disconnect(mReplyTo, &QCheckBox::toggled, this, &SheetWidget::onModifyElement);
    ControlBinder::bind(mReplyTo, &input->useEmailAsReplyTo());
    // Slots run in connection order, so reconnecting after bind() places the announcement behind
    // the binder's write. Without the disconnect above, each load would add a connection and one
    // click would be announced several times.
    connect(mReplyTo, &QCheckBox::toggled, this, &SheetWidget::onModifyElement);
}

void SheetFormV2_LineEditMainWidget::showTypePage()
{
    // Without a current entry toInt() gives 0, which changes the page only if one of the types has
    // that value.
    const int type = mTypeCombo->currentData().toInt();
    if (type == int(DataItemFormV2_LineEdit::TextType::Plain))
        mTypePages->setCurrentWidget(mTextPage);
    else if (type == int(DataItemFormV2_LineEdit::TextType::Email))
        mTypePages->setCurrentWidget(mEmailPage);
}

// Qt emits activated even when the user picks the current entry again, so a change is then
// announced although the type is the same.
void SheetFormV2_LineEditMainWidget::onChangeTypeInputText()
{
    showTypePage();
    onModifyElement();
}

void SheetFormV2_LineEditMainWidget::onLoadMultilingualDatas()
{
    if (auto *input = dynamic_cast<DataItemFormV2_LineEdit *>(editedDataItem()))
        loadPlaceholder(input->placeholder());
}

void SheetFormV2_LineEditMainWidget::onModifyMultilingualDatas()
{
    // The input keeps one placeholder object for its languages; the base picks the tab's language
    // within it.
    if (auto *input = dynamic_cast<DataItemFormV2_LineEdit *>(editedDataItem()))
        modifyPlaceholder(input->placeholder());
}
