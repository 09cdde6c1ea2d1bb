#pragma once

#include "ComponentItems/Audio/DataItemAudio.h"
#include "VrelkDataBaseComponent.h"

// Reads an old sound ("VrelkDataSound"): only a sound from a file of the
// site (type 4) keeps its file.
class VrelkDataSound : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    QList<DataSerializableItem *> components() override { return {&mAudio}; }

private:
    DataItemAudio mAudio;
};
