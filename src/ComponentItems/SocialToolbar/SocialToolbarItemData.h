#pragma once

#include "PictureGenericData.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

class Project;

// One link of the social bar: a network kind, its label, address and picture.
class SocialToolbarItemData : public Serializable
{
    S_OBJECT(SocialToolbarItemData)
public:
    // The fields of a network's row in defaultValue.
    enum Field { FIELD_NAME = 0, FIELD_KEY = 2, FIELD_LINK = 3, FIELD_ICON = 4, FIELD_ICON_STYLE = 5 };

    int type() const { return mType; }
    // Stores the kind and takes its default link and icon; the label and the
    // colours stay.
    void setType(int type);
    QString customName() const { return mCustomName; }
    void setCustomName(const QString &name) { mCustomName = name; }
    QString link() const { return mLink; }
    void setLink(const QString &link) { mLink = link; }
    PictureGenericData &picture() { return mImg; }
    const PictureGenericData &picture() const { return mImg; }
    WebImageUsage &imageUsage() { return mImageUsage; }
    WColorRGBA &colorText() { return mColorText; }
    WColorRGBA &colorBackground() { return mColorBg; }
    const WColorRGBA &colorBackground() const { return mColorBg; }

    // The label: the custom name, else the network's name.
    QString displayName() const;
    // Asks for the item's resource picture at 180 x 180 (its own size for an
    // SVG picture); cleared when it has none the project holds.
    void updateImageUsage(Project *project);

    // A field of the network's row; empty for a kind without a row and for
    // any other field. An empty name gives the key capitalised.
    static QString defaultValue(int type, int field);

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
