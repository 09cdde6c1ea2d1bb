#pragma once

#include "Serializable.h"

// A reference to a vector icon of the icon catalogue, by name and style.
class SvgImageRef : public Serializable
{
    S_OBJECT(SvgImageRef)
public:
    // 1 an icon of the icon catalogue, 0 none.
    int type() const { return mType; }
    void setType(int type) { mType = type; }
    // The icon's name in the catalogue.
    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    // The icon's style.
    QString subKey() const { return mSubKey; }
    void setSubKey(const QString &subKey) { mSubKey = subKey; }
    // Empties the name and the style; the type stays.
    void clear();

    void sync() override;

private:
    int mType = 0;
    QString mKey;
    QString mSubKey;
};
