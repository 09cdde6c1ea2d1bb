#pragma once

#include "BaseDataRow.h"
#include "SmartList.h"

// A grid container: its rows, owned by its smart list. Copies of a box hold
// copies of its rows, never the rows themselves.
class BaseDataBox : public Serializable
{
    S_OBJECT(BaseDataBox)
public:
    BaseDataBox() = default;
    BaseDataBox(const BaseDataBox &other);
    BaseDataBox &operator=(const BaseDataBox &other);

    SmartList<BaseDataRow> &rows() { return mRows; }
    const SmartList<BaseDataRow> &rows() const { return mRows; }

    void sync() override;

protected:
    // Replaces the rows by copies of the other box's rows (nothing when the
    // other box is this one).
    void copyRowsFrom(const BaseDataBox &other);

private:
    SmartList<BaseDataRow> mRows;
};
