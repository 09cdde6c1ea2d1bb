#pragma once

#include "Serializable.h"

// The label of one menu entry in one language, as menus saved before the
// labels moved into the entries stored it. Only read, to upgrade them.
class DataItemMenuEntryLocalized : public Serializable
{
    S_OBJECT(DataItemMenuEntryLocalized)
public:
    QString label() const { return mLabel; }

    void sync() override;

private:
    QString mLabel;
};
