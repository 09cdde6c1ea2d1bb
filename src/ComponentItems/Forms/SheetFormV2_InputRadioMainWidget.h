#pragma once

#include "ComponentItems/Forms/SheetFormV2_BaseCheckMainWidget.h"

class LineEdit;
class QComboBox;

// The radio button's main tab: form, visible label, group and the group's
// mail label, mandatory flag and the field's name in the form's script. A
// grouped radio button's mail label is the group's, kept by the form; it is
// changed in the form directly, outside the undo history.
class SheetFormV2_InputRadioMainWidget : public SheetFormV2_BaseCheckMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_InputRadioMainWidget(QWidget *parent = nullptr);

    QComboBox *groupCombo() const { return mGroupCombo; }
    LineEdit *groupMailLabelEdit() const { return mGroupMailLabel; }

public slots:
    void onGroupChange(int index);
    void onGroupMailLabelChange();
    // Shows the mail label of the chosen group and the field's new name.
    void updateGroupMailLabel();

protected:
    // Also binds the group and shows its mail label.
    void loadInputControls() override;

private:
    void addGroupRows();
    // The group chosen in the combo box, or no group.
    int chosenGroup() const;
    // Without form, nothing; for a group the form keeps a label for, that
    // label; else the radio button's own.
    QString groupMailLabel() const;

    QComboBox *mGroupCombo = nullptr;
    LineEdit *mGroupMailLabel = nullptr;
};
