#pragma once

#include "Serializable.h"

#include <QString>

// One radio group of a second-generation form: the label of the field the
// group makes in the sent mail. A value type; the form keeps one per group
// number.
class FormRadioGroupProperty : public Serializable
{
    S_OBJECT(FormRadioGroupProperty)
public:
    QString mailLabel() const { return mMailLabel; }
    void setMailLabel(const QString &label) { mMailLabel = label; }

    void sync() override;

private:
    QString mMailLabel;
};
