#pragma once

#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "VrelkDataBaseComponent.h"

// Reads an old image ("VrelkDataImage"). One that kept its proportions
// becomes an image; a stretched one a colour zone showing the stretched
// picture under a transparent button that carries the link.
class VrelkDataImage : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    QList<DataSerializableItem *> components() override;

private:
    void readImage(const QString &picture, const QString &overPicture);
    void readStretched(const QString &picture);

    DataItemImage mImage;
    DataItemButtonV2 mButton;
    DataItemColor mColor;
    bool mKeepRatio = false;
};
