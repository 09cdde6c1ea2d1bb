#include "SheetButtonTextWidget.h"

#include "ComponentItems/Button/DataItemButtonV2.h"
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
    return nullptr;
}

void SheetButtonTextWidget::onLoadMultilingualDatas()
{
    ButtonV2CoreMultilingualDatas *texts = buttonCoreTexts();
    if (!texts)
        return;
    const QString code = langKey().code();
    mLabel->setTextMuted(texts->label().toPlainText(code));
    mTooltip->setTextMuted(texts->tooltip().toPlainText(code));
}

void SheetButtonTextWidget::onModifyMultilingualDatas()
{
    ButtonV2CoreMultilingualDatas *texts = buttonCoreTexts();
    if (!texts)
        return;
    const QString code = langKey().code();
    texts->label().setPlainText(code, mLabel->text().simplified());
    texts->tooltip().setPlainText(code, mTooltip->text().simplified());
    onModifyElementWithHTML();
}
