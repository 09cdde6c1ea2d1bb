#pragma once

#include "PictureGenericData.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// One link of the social bar: a network kind, its label, address and picture.
class SocialToolbarItemData : public Serializable
{
    S_OBJECT(SocialToolbarItemData)
public:
    int type() const { return mType; }
    QString customName() const { return mCustomName; }
    void setCustomName(const QString &name) { mCustomName = name; }
    QString link() const { return mLink; }
    void setLink(const QString &link) { mLink = link; }
    PictureGenericData &picture() { return mImg; }
    WebImageUsage &imageUsage() { return mImageUsage; }
    WColorRGBA &colorText() { return mColorText; }
    WColorRGBA &colorBackground() { return mColorBg; }

    void sync() override;

private:
    int mType = 0;
    QString mCustomName;
    QString mLink;
    PictureGenericData mImg;
    WebImageUsage mImageUsage;
    WColorRGBA mColorText = WColorRGBA(Qt::white);
    WColorRGBA mColorBg = WColorRGBA(Qt::black);
};
