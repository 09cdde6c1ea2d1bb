#pragma once

#include "DataBoxRoot.h"

#include <QList>

// The grid layout of one page: its top-level containers, in page order.
class DataGridLayout : public Serializable
{
    S_OBJECT(DataGridLayout)
public:
    QList<DataBoxRoot> &boxes() { return mBoxes; }
    const QList<DataBoxRoot> &boxes() const { return mBoxes; }

    void sync() override;

private:
    QList<DataBoxRoot> mBoxes;
};
