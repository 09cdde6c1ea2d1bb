#pragma once

#include "ComponentItems/Color/DataItemColor.h"
#include "VrelkDataBaseComponent.h"

// Reads an old colour zone ("VrelkDataColorZone"): its border and corners,
// and its fill (a picture before a gradient before the plain colour).
class VrelkDataColorZone : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    QList<DataSerializableItem *> components() override { return {&mColor}; }

private:
    DataItemColor mColor;
};
