/*
 * Edits a radio button's label, its group and that group's mail label. The combo box is the source
 * for the current group: the mail label shown and the place where an edited one is stored both
 * follow chosenGroup(). Labels of groups sit in a list owned by the form and indexed by group
 * number, while an ungrouped button keeps its own. Loading therefore has to bind the combo box
 * before it looks up the label.
 */
#include "SheetFormV2_InputRadioMainWidget.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ControlBinder.h"
#include "Label.h"
#include "LineEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

SheetFormV2_InputRadioMainWidget::SheetFormV2_InputRadioMainWidget(QWidget *parent)
    : SheetFormV2_BaseCheckMainWidget(parent)
{
    addLabelRows();
    addGroupRows();
    addMandatoryRow();
    addPhpNameRow();
    finishLayout();
}

void SheetFormV2_InputRadioMainWidget::addGroupRows()
{
    QVBoxLayout *layout = contentLayout();
    layout->addSpacing(5);
    auto *title = new Label(tr("Group of radio button"), this);
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addSpacing(5);
    mGroupCombo = new QComboBox(this);
    // The group number travels as item data, so chosenGroup() needs neither the entry's position
    // nor its translated text.
    mGroupCombo->addItem(tr("No group"), DataItemFormV2_InputRadio::NO_GROUP);
    for (int group = 1; group <= DataItemFormV2_InputRadio::MAX_GROUP; ++group)
        mGroupCombo->addItem(tr("Radio group") + QStringLiteral(" #") + QString::number(group), group);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mGroupCombo);
    row->addStretch();
    layout->addLayout(row);
    // activated comes from a user's choice alone, so setting the index during binding does not
    // trigger onGroupChange().
    connect(mGroupCombo, QOverload<int>::of(&QComboBox::activated), this,
            &SheetFormV2_InputRadioMainWidget::onGroupChange);
    addSpacing();
    auto *description = new Label(mailLabelDescription(), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(5);
    mGroupMailLabel = new LineEdit(this);
    layout->addWidget(mGroupMailLabel);
    connect(mGroupMailLabel, &LineEdit::modified, this,
            &SheetFormV2_InputRadioMainWidget::onGroupMailLabelChange);
    addSpacing();
}

void SheetFormV2_InputRadioMainWidget::loadInputControls()
{
    SheetFormV2_BaseCheckMainWidget::loadInputControls();
    auto *radio = dynamic_cast<DataItemFormV2_InputRadio *>(editedDataItem());
    if (!radio)
        return;
    ControlBinder::bind(mGroupCombo, &radio->radioGroupIndex());
    // The groups' mail labels are the form's.
    captureFormOfSelection();
    // Must follow the binding, because the lookup reads the combo box and not the radio button.
    updateGroupMailLabel();
}

int SheetFormV2_InputRadioMainWidget::chosenGroup() const
{
    const QVariant data = mGroupCombo->currentData();
    // Without a current entry the data is invalid, and toInt() would give 0, which
    // groupMailLabel() accepts as a list index.
    return data.isValid() ? data.toInt() : DataItemFormV2_InputRadio::NO_GROUP;
}

QString SheetFormV2_InputRadioMainWidget::groupMailLabel() const
{
    const DataItemForm *form = associatedForm();
    auto *radio = dynamic_cast<DataItemFormV2_InputRadio *>(editedDataItem());
    if (!form || !radio)
        return QString();
    const QList<FormRadioGroupProperty> &groups = form->inputStyles().radioGroups();
    const int group = chosenGroup();
    // The form's list may be shorter than the group number: with 2 entries, group 3 falls through
    // to the button's own label.
    if (group >= 0 && group < groups.size())
        return groups.at(group).mailLabel();
    return radio->mailLabel();
}

void SheetFormV2_InputRadioMainWidget::updateGroupMailLabel()
{
    {
        // Blocked so that showing another group's label is not taken for an edit and written back.
        const QSignalBlocker blocker(mGroupMailLabel);
        mGroupMailLabel->setText(groupMailLabel());
    }
    refreshVariablePhpName();
}

void SheetFormV2_InputRadioMainWidget::onGroupChange(int index)
{
    Q_UNUSED(index)
    updateGroupMailLabel();
    onModifyElement();
}

void SheetFormV2_InputRadioMainWidget::onGroupMailLabelChange()
{
    DataItemForm *form = associatedForm();
    auto *radio = dynamic_cast<DataItemFormV2_InputRadio *>(editedDataItem());
    const int group = chosenGroup();
    if (!form || !radio || group < 0) {
        if (form && radio)
            radio->setMailLabel(mGroupMailLabel->text().simplified());
        onModifyElement();
        return;
    }
    QList<FormRadioGroupProperty> &groups = form->inputStyles().radioGroups();
    // The group number is the index, so the list must hold group + 1 entries: for group 3 and an
    // empty list, four are appended, and those for other groups keep default values.
    while (groups.size() <= group)
        groups.append(FormRadioGroupProperty());
    groups[group].setMailLabel(mGroupMailLabel->text().simplified());
    // The label belongs to the form here, so the change is announced for the form and not for the
    // element.
    onModifyForm();
}
