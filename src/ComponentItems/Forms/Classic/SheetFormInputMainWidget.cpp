/*
 * Builds the rows that the classic inputs' tabs pick from and moves values between the controls
 * and the edited input. A new selection binds the input's plain fields, then loads the font size
 * of the sheet's screen and the text of the sheet's language. Edits travel back through the
 * onModify slots, which write to the record first and report the change afterwards. A tab builds
 * only some of the rows, so the optional controls are tested for null before use.
 */
#include "SheetFormInputMainWidget.h"

#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "ControlBinder.h"
#include "Label.h"
#include "LineEdit.h"
#include "SpinBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRegExpValidator>
#include <QVBoxLayout>

SheetFormInputMainWidget::SheetFormInputMainWidget(QWidget *parent) : SheetWidget(parent)
{
    buildNameRow();
}

void SheetFormInputMainWidget::buildNameRow()
{
    auto *caption = new Label(tr("Name input description"), this);
    caption->setWordWrap(true);
    contentLayout()->addWidget(caption);
    contentLayout()->addSpacing(5);
    mNameEdit = new LineEdit(this);
    mNameEdit->setPlaceholderText(tr("Input html name"));
    mNameEdit->setMaxLength(16);
    mNameEdit->setMinimumWidth(200);
    // The pattern takes lowercase letters, digits and underscores: user_1 can be typed, while the
    // capital and the hyphen of User-1 are refused. An empty name counts as unfinished rather than
    // invalid, so the edit can still be cleared.
    mNameEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-z0-9_]+")), mNameEdit));
    addLeftAligned(mNameEdit);
    addSpacing();
}

void SheetFormInputMainWidget::addMandatoryRow()
{
    mMandatoryBox = new QCheckBox(tr("Field is mandatory"), this);
    contentLayout()->addWidget(mMandatoryBox);
    addSpacing();
}

void SheetFormInputMainWidget::addMaxCharsRow()
{
    contentLayout()->addWidget(new Label(tr("Input max chars"), this));
    contentLayout()->addSpacing(5);
    mMaxCharsBox = new SpinBox(this);
    // The limits are in place before an input is bound, because a spin box moves a value outside
    // its range to the nearest limit.
    mMaxCharsBox->setRange(DataItemFormInput::MAX_CHARS_RANGE.bottom(),
                           DataItemFormInput::MAX_CHARS_RANGE.top());
    mMaxCharsBox->setMinimumWidth(70);
    addLeftAligned(mMaxCharsBox);
    addSpacing();
}

void SheetFormInputMainWidget::addLabelRow()
{
    auto *caption = new Label(tr("Label input"), this);
    caption->setWordWrap(true);
    contentLayout()->addWidget(caption);
    contentLayout()->addSpacing(5);
    mLabelEdit = new LineEdit(this);
    mLabelEdit->setPlaceholderText(tr("Label input"));
    mLabelEdit->setMaxLength(64);
    // The slot is virtual, so a tab that overrides it also receives the edits of this row.
    connect(mLabelEdit, &LineEdit::modified, this, &SheetFormInputMainWidget::onModifyMultilingualDatas);
    addLeftAligned(mLabelEdit);
    addSpacing();
}

void SheetFormInputMainWidget::addPlaceholderRow()
{
    contentLayout()->addSpacing(5);
    mPlaceholderEdit = new LineEdit(this);
    mPlaceholderEdit->setPlaceholderText(tr("Placeholder content"));
    mPlaceholderEdit->setMaxLength(256);
    connect(mPlaceholderEdit, &LineEdit::modified, this,
            &SheetFormInputMainWidget::onModifyMultilingualDatas);
    contentLayout()->addWidget(mPlaceholderEdit);
    addSpacing();
}

void SheetFormInputMainWidget::addTextPropertiesRow()
{
    contentLayout()->addSpacing(20);
    contentLayout()->addWidget(new Label(tr("text properties"), this));
    contentLayout()->addSpacing(5);
    mTextProperties = new TextFontPropertyWidget(this);
    mTextProperties->setDisplayOptions(TextFontPropertyWidget::ShowItalic |
                                       TextFontPropertyWidget::ShowColor);
    // The font size belongs to one screen's record, so it has its own signal and slot; the other
    // text properties sit in the input itself and are reported through modified.
    connect(mTextProperties, &TextFontPropertyWidget::fontSizeChosen, this,
            &SheetFormInputMainWidget::onModifyResponsiveDatas);
    contentLayout()->addWidget(mTextProperties);
    addSpacing();
}

void SheetFormInputMainWidget::addEmailRow()
{
    contentLayout()->addSpacing(5);
    mEmailBox = new QCheckBox(tr("Input is an email"), this);
    contentLayout()->addWidget(mEmailBox);
    addSpacing();
}

// The selection goes unread because editedInput asks the sheet for the current component. The load
// slot is virtual, so a tab with another per-language control fills that control here.
void SheetFormInputMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    bindInputControls();
    onLoadMultilingualDatas();
}

// Runs again on the same controls at each load. Qt::UniqueConnection keeps those runs from
// stacking connections, which would report one edit several times; it needs member function slots
// and would not work with lambdas.
void SheetFormInputMainWidget::bindInputControls()
{
    setDeprecatedWarningVisible(true);
    DataItemFormInput *input = editedInput();
    if (!input)
        return;
    if (mMandatoryBox) {
        ControlBinder::bind(mMandatoryBox, input->mandatoryField());
        connect(mMandatoryBox, &QCheckBox::toggled, this, &SheetFormInputMainWidget::onModifyElementWithHTML,
                Qt::UniqueConnection);
    }
    if (mEmailBox) {
        {
            // Showing the stored type must not count as an edit. From the second load on, the box
            // is already connected, and an unblocked toggle would reach onChangeTypeInputText.
            const QSignalBlocker blocker(mEmailBox);
            mEmailBox->setChecked(input->isEmailInput());
        }
        // The type changes before the step is recorded, so the step holds
        // the new type and undo and redo restore the right one.
        connect(mEmailBox, &QCheckBox::toggled, this, &SheetFormInputMainWidget::onChangeTypeInputText,
                Qt::UniqueConnection);
    }
    // The name edit needs no null test, since the constructor builds it. Its textEdited signal
    // comes from typing and not from setText, so showing a stored name reports no change.
    ControlBinder::bind(mNameEdit, input->inputNameField());
    connect(mNameEdit, &QLineEdit::textEdited, this, &SheetFormInputMainWidget::onModifyElementWithHTML,
            Qt::UniqueConnection);
    if (mTextProperties) {
        connect(mTextProperties, &TextFontPropertyWidget::modified, this,
                &SheetFormInputMainWidget::onModifyElementWithHTML, Qt::UniqueConnection);
        // Both calls pass pointers to the input's own members, not copies.
        mTextProperties->setProperty(&input->textProperties());
        mTextProperties->setColor(&input->labelColor());
    }
    if (mMaxCharsBox) {
        ControlBinder::bind(mMaxCharsBox, input->maxCharsField());
        connect(mMaxCharsBox, qOverload<int>(&QSpinBox::valueChanged), this,
                &SheetFormInputMainWidget::onModifyElementWithHTML, Qt::UniqueConnection);
    }
    onLoadResponsiveDatas();
}

// The cast passes null through, so having no component and having one of another kind look the
// same to callers.
DataItemFormInput *SheetFormInputMainWidget::editedInput() const
{
    return dynamic_cast<DataItemFormInput *>(editedDataItem());
}

DataMultiLingualFormInput *SheetFormInputMainWidget::languageRecord() const
{
    DataItemFormInput *input = editedInput();
    return input ? dynamic_cast<DataMultiLingualFormInput *>(input->multilingualData(langKey())) : nullptr;
}

// The label edit wins if a tab has both edits. Without a record the edit keeps the text it showed
// before.
void SheetFormInputMainWidget::onLoadMultilingualDatas()
{
    LineEdit *edit = mLabelEdit ? mLabelEdit : mPlaceholderEdit;
    DataMultiLingualFormInput *record = languageRecord();
    if (!record || !edit)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(record->text());
}

// Stores the text trimmed, with inner runs of blanks reduced to one: "  First   name " becomes
// "First name". The edit itself is not rewritten, so the user can go on typing after a blank.
void SheetFormInputMainWidget::onModifyMultilingualDatas()
{
    LineEdit *edit = mLabelEdit ? mLabelEdit : mPlaceholderEdit;
    DataMultiLingualFormInput *record = languageRecord();
    if (record && edit)
        record->setText(edit->text().simplified());
    onModifyElementWithHTML();
}

void SheetFormInputMainWidget::onChangeTypeInputText(bool checked)
{
    if (DataItemFormInput *input = editedInput())
        input->setTextInputType(checked ? DataItemFormInput::TextInputType::Email
                                        : DataItemFormInput::TextInputType::Plain);
    onModifyElement();
}

// The cast succeeds only for records that carry a label font size; for the others the widget is
// left as it is.
void SheetFormInputMainWidget::onLoadResponsiveDatas()
{
    DataItemFormInput *input = editedInput();
    auto *record =
        input ? dynamic_cast<DataResponsiveFormInput *>(input->responsiveData(screenKey())) : nullptr;
    if (!record || !mTextProperties)
        return;
    // Without the blocker, showing the size could emit fontSizeChosen and send the loaded value
    // back as an edit.
    const QSignalBlocker blocker(mTextProperties);
    mTextProperties->setFontSize(record->fontSize());
}

// Writes the size to the record of the sheet's current screen only, then reports the change.
void SheetFormInputMainWidget::onModifyResponsiveDatas()
{
    DataItemFormInput *input = editedInput();
    auto *record =
        input ? dynamic_cast<DataResponsiveFormInput *>(input->responsiveData(screenKey())) : nullptr;
    if (record && mTextProperties)
        record->setFontSize(mTextProperties->fontSize());
    onModifyElement();
}

// The stretch takes the spare width, so the widget stays at the left edge instead of filling the
// row. The content layout takes ownership of the row.
void SheetFormInputMainWidget::addLeftAligned(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    contentLayout()->addLayout(row);
}
