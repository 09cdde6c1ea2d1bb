#include "SheetButtonTextWidget.h"

#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Search/DataItemSearchButton.h"
#include "DatasMultiPart/LangKey.h"
#include "LineEdit.h"

#include <QVBoxLayout>

SheetButtonTextWidget::SheetButtonTextWidget(QWidget *parent)
    : SheetWidget(parent), mLabel(new LineEdit(this)), mTooltip(new LineEdit(this))
{
    addSectionLabel(tr("Button label"));
    contentLayout()->addWidget(mLabel);
    addSectionLabel(tr("Button tooltip"));
    contentLayout()->addWidget(mTooltip);
    for (LineEdit *edit : {mLabel, mTooltip}) {
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(edit, &LineEdit::modified, this, &SheetButtonTextWidget::onModifyMultilingualDatas);
    }
    finishLayout();
}

void SheetButtonTextWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    onLoadMultilingualDatas();
}

ButtonV2CoreMultilingualDatas *SheetButtonTextWidget::buttonCoreTexts() const
{
    if (auto *button = dynamic_cast<DataItemButtonV2 *>(editedDataItem()))
        return &button->core().texts();
    if (auto *form = dynamic_cast<DataItemForm *>(editedDataItem()))
        return &form->core().texts();
    if (auto *search = dynamic_cast<DataItemSearchButton *>(editedDataItem()))
        return &search->core().texts();
    return nullptr;
}

DataMultiLingualButton *SheetButtonTextWidget::classicTexts(bool createIfMissing) const
{
    auto *button = dynamic_cast<DataItemButton *>(editedDataItem());
    return button ? button->textRecord(LangKey(langKey().code(), createIfMissing)) : nullptr;
}

void SheetButtonTextWidget::onLoadMultilingualDatas()
{
    const QString code = langKey().code();
    if (dynamic_cast<DataItemButton *>(editedDataItem())) {
        // A language without a record shows empty texts, not those of the
        // language shown before.
        const DataMultiLingualButton *record = classicTexts(false);
        mLabel->setTextMuted(record ? record->label() : QString());
        mTooltip->setTextMuted(record ? record->tooltip() : QString());
    } else if (ButtonV2CoreMultilingualDatas *texts = buttonCoreTexts()) {
        mLabel->setTextMuted(texts->label().toPlainText(code));
        mTooltip->setTextMuted(texts->tooltip().toPlainText(code));
    }
}

void SheetButtonTextWidget::onModifyMultilingualDatas()
{
    const QString code = langKey().code();
    if (DataMultiLingualButton *record = classicTexts(true)) {
        record->label() = mLabel->text().simplified();
        record->tooltip() = mTooltip->text();
    } else if (ButtonV2CoreMultilingualDatas *texts = buttonCoreTexts()) {
        texts->label().setPlainText(code, mLabel->text().simplified());
        texts->tooltip().setPlainText(code, mTooltip->text().simplified());
    } else {
        return;
    }
    onModifyElementWithHTML();
}
