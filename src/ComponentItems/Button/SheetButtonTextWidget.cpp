/*
 * Shows and stores the label and tooltip of the edited button in the sheet's current language. The
 * component is looked up anew on each load and each edit, as a classic button or as one with a
 * button core, so the sheet keeps no pointer to its texts between calls. Loading fills the two
 * line edits from the texts found; a change in either edit writes both fields back and then calls
 * the base sheet's change handler.
 */
#include "SheetButtonTextWidget.h"

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/DataItemButton.h"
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
    DataItemBase *component = editedDataItem();
    ButtonCoreDatas *core = component ? component->buttonCore() : nullptr;
    return core ? &core->texts() : nullptr;
}

DataMultiLingualButton *SheetButtonTextWidget::classicTexts(bool createIfMissing) const
{
    auto *button = dynamic_cast<DataItemButton *>(editedDataItem());
    // The key carries the create flag: loading passes false, so that viewing a language adds no
    // record, and editing passes true, so that there is one to write to.
    return button ? button->textRecord(LangKey(langKey().code(), createIfMissing)) : nullptr;
}

void SheetButtonTextWidget::onLoadMultilingualDatas()
{
    const QString code = langKey().code();
    // Tests the type, not the record, because a classic button may have no record yet and must
    // still be handled here, not in the core branch.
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
        // Neither kind of button is being edited: nothing was written, so no change is reported.
        return;
    }
    onModifyElementWithHTML();
}
