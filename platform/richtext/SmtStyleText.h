#pragma once

#include "Serializable.h"

// A named paragraph style of rich texts.
class SmtStyleText : public Serializable
{
    S_OBJECT(SmtStyleText)
public:
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }

    void sync() override;

private:
    QString mLabel;
};
