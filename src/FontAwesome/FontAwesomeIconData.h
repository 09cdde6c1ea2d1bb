#pragma once

#include "Serializable.h"

// An icon of the icon catalogue chosen by the user: its name and its style.
class FontAwesomeIconData : public Serializable
{
    S_OBJECT(FontAwesomeIconData)
public:
    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    QString style() const { return mStyle; }
    void setStyle(const QString &style) { mStyle = style; }

    void sync() override;

private:
    QString mKey;
    QString mStyle;
};
