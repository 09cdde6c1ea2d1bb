/*
 * Gives the tabs of form inputs their common rows and ties them to the edited input. The
 * constructor builds only the form combo; the add...Row() methods create the other controls, and
 * loading skips each one whose pointer is null, so rows must be added before loadInputControls()
 * is called. That method binds the controls, then refreshes the list of forms and, through it, the
 * PHP name. The name depends on both the input and its form, so it is worked out again whenever
 * the chosen form changes.
 */
#include "SheetFormV2InputMainWidget.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ControlBinder.h"
#include "DrawUtils.h"
#include "Label.h"
#include "LineEdit.h"
#include "Project/BasePage.h"
#include "SmtMultiLangTextItem.h"
#include "SpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int PLACEHOLDER_MAX_LENGTH = 256;
const int MAX_CHARS_WIDTH = 70;
const int MAIL_LABEL_MIN_WIDTH = 200;
const int PHP_NAME_MAX_HEIGHT = 50;
const int LABEL_GAP = 5;
const int ROW_GAP = 10;
const int PHP_ROW_GAP = 20;

Label *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new Label(text, parent);
    label->setWordWrap(true);
    return label;
}

// The widget on a row of its own, followed by a stretch.
QHBoxLayout *leftAlignedRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

SheetFormV2InputMainWidget::SheetFormV2InputMainWidget(QWidget *parent) : SheetWidget(parent)
{
    buildFormRow();
}

QString SheetFormV2InputMainWidget::mailLabelDescription()
{
    return QCoreApplication::translate("SheetFormV2InputMainWidget", "Label field in mail description");
}

void SheetFormV2InputMainWidget::buildFormRow()
{
    contentLayout()->addWidget(wrappedLabel(tr("Form associated"), this));
    contentLayout()->addSpacing(ROW_GAP);
    mFormCombo = new QComboBox(this);
    contentLayout()->addLayout(leftAlignedRow(mFormCombo));
    addSpacing();
    // activated() reports only the user's picks, so rebuilding the list does not change the input.
    connect(mFormCombo, QOverload<int>::of(&QComboBox::activated), this,
            &SheetFormV2InputMainWidget::onModifyAssociatedForm);
}

void SheetFormV2InputMainWidget::addMandatoryRow()
{
    // Nothing is connected here: loadInputControls() binds the box and connects its announcement,
    // as it does for the mail label and the character limit.
    mMandatory = new QCheckBox(tr("Field is mandatory"), this);
    contentLayout()->addWidget(mMandatory);
    addSpacing();
}

void SheetFormV2InputMainWidget::addMaxCharsRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(wrappedLabel(tr("Input max chars"), this));
    row->addSpacing(LABEL_GAP);
    mMaxChars = new SpinBox(this);
    // The limits come from the input class, so the control cannot offer a number outside the range
    // declared there.
    mMaxChars->setRange(DataItemFormV2Input::MAX_CHARS_RANGE.bottom(),
                        DataItemFormV2Input::MAX_CHARS_RANGE.top());
    mMaxChars->setMinimumWidth(MAX_CHARS_WIDTH);
    row->addWidget(mMaxChars);
    row->addStretch();
    contentLayout()->addLayout(row);
    addSpacing();
}

void SheetFormV2InputMainWidget::addPlaceholderRow()
{
    contentLayout()->addWidget(wrappedLabel(tr("Placeholder description"), this));
    contentLayout()->addSpacing(LABEL_GAP);
    mPlaceholder = new LineEdit(this);
    mPlaceholder->setPlaceholderText(tr("Placeholder content"));
    mPlaceholder->setMaxLength(PLACEHOLDER_MAX_LENGTH);
    contentLayout()->addWidget(mPlaceholder);
    // The placeholder is a text per language, so it goes through the multilingual slot instead of
    // being bound like the mail label.
    connect(mPlaceholder, &LineEdit::modified, this, &SheetFormV2InputMainWidget::onModifyMultilingualDatas);
    addSpacing();
}

void SheetFormV2InputMainWidget::addMailLabelRow()
{
    addSpacing();
    contentLayout()->addWidget(wrappedLabel(mailLabelDescription(), this));
    contentLayout()->addSpacing(LABEL_GAP);
    mMailLabel = new LineEdit(this);
    mMailLabel->setPlaceholderText(tr("Mail field label placeholder"));
    mMailLabel->setMinimumWidth(MAIL_LABEL_MIN_WIDTH);
    contentLayout()->addLayout(leftAlignedRow(mMailLabel));
    addSpacing();
}

void SheetFormV2InputMainWidget::addPhpNameRow()
{
    contentLayout()->addSpacing(PHP_ROW_GAP);
    contentLayout()->addWidget(wrappedLabel(tr("Php variable name"), this));
    contentLayout()->addSpacing(ROW_GAP);
    mPhpName = new QPlainTextEdit(this);
    mPhpName->setReadOnly(true);
    mPhpName->setMaximumHeight(PHP_NAME_MAX_HEIGHT);
    // Read-only, but the text can still be selected with the mouse, so that the name can be copied
    // into the user's own PHP.
    mPhpName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = mPhpName->palette();
    palette.setBrush(QPalette::Window, Qt::gray);
    // Every colour group: white on the default base would hide the name
    // whenever the window is not the active one.
    palette.setBrush(QPalette::Base, Qt::gray);
    mPhpName->setPalette(palette);
    DrawUtils::setWidgetColorText(mPhpName, Qt::white);
    contentLayout()->addWidget(mPhpName);
    addSpacing();
}

DataItemFormV2Input *SheetFormV2InputMainWidget::editedInput() const
{
    return dynamic_cast<DataItemFormV2Input *>(editedDataItem());
}

// Tests the kind of the edited item first, so a selection that is not a form input yields null
// even if it has a form.
DataItemForm *SheetFormV2InputMainWidget::associatedForm() const
{
    return editedInput() ? formOfSelection() : nullptr;
}

// The page's forms in page order, which gives the numbers shown in the combo; the list is empty
// without a current page.
QList<DataItemForm *> SheetFormV2InputMainWidget::formsOfCurrentPage() const
{
    QList<DataItemForm *> forms;
    const BasePage *page = refreshCurrentPageItems();
    if (!page)
        return forms;
    for (DataItemBase *item : page->itemsOfClasses({DataItemForm::staticClassName()}))
        if (auto *form = dynamic_cast<DataItemForm *>(item))
            forms.append(form);
    return forms;
}

void SheetFormV2InputMainWidget::loadInputControls()
{
    DataItemFormV2Input *input = editedInput();
    if (!input)
        return;
    // Each change is announced after the binder wrote it into the input:
    // the announcing connection is made again after every binding.
    if (mMandatory) {
        // On the first load this finds nothing to disconnect. On later ones it matters: Qt calls
        // slots in connection order, so an old connection would announce the change before the new
        // binding had written it, and the connect below would add a second announcement.
        disconnect(mMandatory, &QCheckBox::toggled, this, &SheetWidget::onModifyElementWithHTML);
        ControlBinder::bind(mMandatory, &input->mandatory());
        connect(mMandatory, &QCheckBox::toggled, this, &SheetWidget::onModifyElementWithHTML);
    }
    if (mMailLabel) {
        // textChanged() and valueChanged() also fire when code sets the value; with the
        // announcement disconnected during the binding, filling the control is not recorded as an
        // edit.
        disconnect(mMailLabel, &QLineEdit::textChanged, this, &SheetWidget::onModifyElementWithHTML);
        ControlBinder::bind(mMailLabel, &input->mailLabel());
        connect(mMailLabel, &QLineEdit::textChanged, this, &SheetWidget::onModifyElementWithHTML);
    }
    if (mMaxChars) {
        disconnect(mMaxChars, QOverload<int>::of(&QSpinBox::valueChanged), this,
                   &SheetWidget::onModifyElementWithHTML);
        ControlBinder::bind(mMaxChars, &input->maxChars());
        connect(mMaxChars, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &SheetWidget::onModifyElementWithHTML);
    }
    onLoadResponsiveDatas();
    // Comes last and also sets the PHP name, so a load needs no call of its own for it.
    refreshFormList();
}

// Rebuilds the combo from the page's forms and selects the one the input names. With two forms the
// entries are the default one ending in "(#1)", then the prefix with "#1" and with "#2"; without
// forms only the default entry remains, with no number.
void SheetFormV2InputMainWidget::refreshFormList()
{
    const DataItemFormV2Input *input = editedInput();
    const QList<DataItemForm *> forms = formsOfCurrentPage();
    // clear(), the first addItem() and setCurrentIndex() all change the current index; blocking
    // keeps listeners from seeing these steps, and the earlier state is put back at the end.
    const bool wasBlocked = mFormCombo->blockSignals(true);
    mFormCombo->clear();
    QString defaultEntry = tr("Default form in page");
    if (!forms.isEmpty())
        defaultEntry += QStringLiteral(" (#%1)").arg(1);
    mFormCombo->addItem(defaultEntry, QString());
    const QString prefix = QCoreApplication::translate("SendFormV2Props", "Form name prefix");
    // Each entry carries the form's identifier as its data, and that is what
    // onModifyAssociatedForm() stores; the number is for display only.
    for (int i = 0; i < forms.size(); ++i)
        mFormCombo->addItem(QStringLiteral("%1 #%2").arg(prefix).arg(i + 1), forms.at(i)->uuidSendButton());
    // An identifier that no listed form has gives -1 and the combo shows the default entry. Only
    // the display falls back: the input keeps the identifier it had.
    const int chosen = input ? mFormCombo->findData(input->associatedFormUid()) : -1;
    mFormCombo->setCurrentIndex(chosen >= 0 ? chosen : 0);
    mFormCombo->blockSignals(wasBlocked);
    refreshVariablePhpName();
}

void SheetFormV2InputMainWidget::onModifyAssociatedForm()
{
    DataItemFormV2Input *input = editedInput();
    if (!input)
        return;
    // The input is written before the change is recorded, and the name is refreshed last because
    // it is built from the newly chosen form.
    input->setAssociatedFormUid(mFormCombo->currentData().toString());
    onModifyElement();
    refreshVariablePhpName();
}

void SheetFormV2InputMainWidget::refreshVariablePhpName()
{
    // Tabs that never added the PHP name row come through here too, since every refresh of the
    // form list ends in this method.
    if (!mPhpName)
        return;
    const DataItemFormV2Input *input = editedInput();
    const DataItemForm *form = associatedForm();
    // Without a form there is no name to build, so the field is hidden instead of showing the one
    // from an earlier selection.
    mPhpName->setVisible(input && form);
    if (input && form)
        mPhpName->setPlainText(input->phpFieldName(form));
}

// Needs the placeholder row to have been added, since the edit is used without a test. The blocked
// signals keep the load from coming back as a change through onModifyMultilingualDatas().
void SheetFormV2InputMainWidget::loadPlaceholder(const SmtMultiLangTextItem &placeholder)
{
    const QSignalBlocker blocker(mPlaceholder);
    mPlaceholder->setText(placeholder.toPlainText(langKey().code()));
}

void SheetFormV2InputMainWidget::modifyPlaceholder(SmtMultiLangTextItem &placeholder)
{
    // Only the text of the current language is replaced, with blanks simplified: " Your   name "
    // becomes "Your name". It is written before the change is recorded, so the recorded state
    // includes it.
    placeholder.setPlainText(langKey().code(), mPlaceholder->text().simplified());
    onModifyElementWithHTML();
}
