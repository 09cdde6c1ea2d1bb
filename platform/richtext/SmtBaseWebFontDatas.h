#pragma once

#include "Serializable.h"

// Base of the web fonts a project uses; each kind of font source derives from it.
class SmtBaseWebFontDatas : public Serializable
{
    S_OBJECT(SmtBaseWebFontDatas)
public:
    // The font family name.
    QString name() const { return mName; }
    void setName(const QString &name) { mName = name; }

    void sync() override;

private:
    QString mName;
};
