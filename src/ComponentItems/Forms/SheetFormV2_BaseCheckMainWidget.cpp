/*
 * Lets the user edit a check input's visible label and carries the text both ways between one line
 * edit and the input. A derived tab calls addLabelRows() in its constructor. Each selection then
 * passes through loadFromSelection(), which fills the line edit, and each edit returns through
 * onModifyMultilingualDatas(). Both directions use the tab's current language code.
 */
#include "SheetFormV2_BaseCheckMainWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_BaseCheck.h"
#include "DatasMultiPart/LangKey.h"
#include "Label.h"
#include "LineEdit.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int LABEL_MAX_LENGTH = 256;

} // namespace

SheetFormV2_BaseCheckMainWidget::SheetFormV2_BaseCheckMainWidget(QWidget *parent)
    : SheetFormV2InputMainWidget(parent)
{}

void SheetFormV2_BaseCheckMainWidget::addLabelRows()
{
    auto *description = new Label(tr("Label input description"), this);
    description->setWordWrap(true);
    contentLayout()->addWidget(description);
    contentLayout()->addSpacing(5);
    mLabelEdit = new LineEdit(this);
    mLabelEdit->setPlaceholderText(tr("Checkbox label placeholder"));
    mLabelEdit->setMaxLength(LABEL_MAX_LENGTH);
    contentLayout()->addWidget(mLabelEdit);
    connect(mLabelEdit, &LineEdit::modified, this,
            &SheetFormV2_BaseCheckMainWidget::onModifyMultilingualDatas);
    addSpacing();
}

void SheetFormV2_BaseCheckMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    loadInputControls();
    onLoadMultilingualDatas();
}

void SheetFormV2_BaseCheckMainWidget::onLoadMultilingualDatas()
{
    auto *input = dynamic_cast<DataItemFormV2_BaseCheck *>(editedDataItem());
    // The line edit is null in a tab that never called addLabelRows(), so loading and storing both
    // check for it.
    if (!input || !mLabelEdit)
        return;
    // Filling the control is not an edit: with its signals blocked, modified cannot reach the
    // storing slot.
    const QSignalBlocker blocker(mLabelEdit);
    mLabelEdit->setText(input->inputLabel().toPlainText(langKey().code()));
}

void SheetFormV2_BaseCheckMainWidget::onModifyMultilingualDatas()
{
    auto *input = dynamic_cast<DataItemFormV2_BaseCheck *>(editedDataItem());
    if (!input || !mLabelEdit)
        return;
    input->inputLabel().setPlainText(langKey().code(), mLabelEdit->text().simplified());
    onModifyElementWithHTML();
}
