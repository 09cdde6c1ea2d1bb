#pragma once

#include "ComponentItems/Video/DataItemVideo.h"
#include "VrelkDataBaseComponent.h"

// Reads an old video ("VrelkDataVideoV4"): its embedding code, when it has
// one, becomes the video's online code, switched on (the author's own code,
// as the old site showed it).
class VrelkDataVideo : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    QList<DataSerializableItem *> components() override { return {&mVideo}; }

private:
    DataItemVideo mVideo;
};
