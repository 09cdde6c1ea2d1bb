/*
 * Edits the upload button's label and tool tip in the tab's current language. Both line edits
 * report to one slot, which stores the two texts together and then announces a single change.
 * Loading runs the opposite way, and is all that a new selection needs here, since no control is
 * bound to the input.
 */
#include "SheetFormV2_InputUploadTextWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "DatasMultiPart/LangKey.h"
#include "LineEdit.h"

#include <QVBoxLayout>

SheetFormV2_InputUploadTextWidget::SheetFormV2_InputUploadTextWidget(QWidget *parent)
    : SheetWidget(parent), mLabel(new LineEdit(this)), mTooltip(new LineEdit(this))
{
    addSectionLabel(tr("Button label"));
    contentLayout()->addWidget(mLabel);
    addSectionLabel(tr("Button tooltip"));
    contentLayout()->addWidget(mTooltip);
    for (LineEdit *edit : {mLabel, mTooltip}) {
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(edit, &LineEdit::modified, this,
                &SheetFormV2_InputUploadTextWidget::onModifyMultilingualDatas);
    }
    finishLayout();
}

void SheetFormV2_InputUploadTextWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    onLoadMultilingualDatas();
}

// Casts the current component on each call, so no pointer to an earlier input is kept.
DataItemFormV2_InputUpload *SheetFormV2_InputUploadTextWidget::upload() const
{
    return dynamic_cast<DataItemFormV2_InputUpload *>(editedDataItem());
}

void SheetFormV2_InputUploadTextWidget::onLoadMultilingualDatas()
{
    DataItemFormV2_InputUpload *input = upload();
    if (!input)
        return;
    const QString code = langKey().code();
    // A modified signal from this call would store the tool tip control's old text in the newly
    // selected input.
    mLabel->setTextMuted(input->core().texts().label().toPlainText(code));
    mTooltip->setTextMuted(input->core().texts().tooltip().toPlainText(code));
}

void SheetFormV2_InputUploadTextWidget::onModifyMultilingualDatas()
{
    DataItemFormV2_InputUpload *input = upload();
    if (!input)
        return;
    const QString code = langKey().code();
    // Runs of white space shrink to one space and the ends are trimmed: " Choose  file " becomes
    // "Choose file".
    input->core().texts().label().setPlainText(code, mLabel->text().simplified());
    input->core().texts().tooltip().setPlainText(code, mTooltip->text().simplified());
    onModifyElementWithHTML();
}
