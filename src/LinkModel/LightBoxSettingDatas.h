#pragma once

#include "NumberRange.h"
#include "Serializable.h"

#include <QSize>

// The settings of a picture shown in the site's lightbox: an optional group
// (pictures of one group form one gallery, ordered by their index) and the
// largest width and height of the picture shown (-1: the default size).
class LightBoxSettingDatas : public Serializable
{
    S_OBJECT(LightBoxSettingDatas)
public:
    // The size the editor shows for "size_max" -1.
    static constexpr int DEFAULT_LIGHTBOX_SIZE = 2000;
    // What the lightbox settings offer: no group (-1) or one of five, no
    // index (-1) or 0 to 999, the default size (-1) or a square up to 4000.
    static constexpr NumberRange GROUP_INDEX_RANGE{-1, 4};
    static constexpr NumberRange IMAGE_INDEX_RANGE{-1, 999};
    static constexpr NumberRange SIZE_MAX_RANGE{-1, 4000};

    int groupIndex() const { return mIndexGrp; }
    void setGroupIndex(int index) { mIndexGrp = index; }
    int imageIndex() const { return mIndexImg; }
    void setImageIndex(int index) { mIndexImg = index; }
    int sizeMax() const { return mSizeMax; }
    void setSizeMax(int size) { mSizeMax = size; }

    // The stored square (size_max, size_max), -1 included.
    QSize maxSize() const { return QSize(mSizeMax, mSizeMax); }
    // The square a generated lightbox picture fits in: the default size for
    // -1 (and any other value that is not a positive size).
    QSize effectiveMaxSize() const;
    // "data-lightbox-grp='G' data-lightbox-index='I' ", or " " without a group.
    QString htmlAttributes() const;

    void sync() override;

private:
    int mIndexGrp = -1;
    int mIndexImg = -1;
    int mSizeMax = -1;
};
