#pragma once

#include "ComponentItems/Forms/DataItemFormV2_BaseCheck.h"

// A radio button of a second-generation form. Radio buttons of one form
// that share a group number make one field of the sent mail: they share a
// name, so the browser posts the label of the chosen one, and the form
// keeps the group's mail label. Without a group a radio button is a field
// of its own.
class DataItemFormV2_InputRadio : public DataItemFormV2_BaseCheck
{
    S_OBJECT(DataItemFormV2_InputRadio)
public:
    static constexpr int NO_GROUP = -1;
    static constexpr int MAX_GROUP = 30;

    // NO_GROUP, or the group number (1 to MAX_GROUP as the tab offers them).
    int &radioGroupIndex() { return mRadioGroupIndex; }
    int radioGroupIndex() const { return mRadioGroupIndex; }
    // Kept as read; nothing uses it.
    QString customPhpValue() const { return mCustomRadioPhpValue; }

    CheckKind checkKind() const override { return CheckKind::Radio; }
    // The input base's name without a group; else "radio_", the form's
    // identifier (empty without form), "_" and the group number.
    QString phpFieldName(const DataItemForm *form) const override;
    // The input's own mail label without a group; else the group's label in
    // the page's form, "Untitled radio button" when the form has none.
    QString fieldLabel(const BasePage *page) const override;
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;

    void sync() override;

private:
    int mRadioGroupIndex = NO_GROUP;
    QString mCustomRadioPhpValue;
};
