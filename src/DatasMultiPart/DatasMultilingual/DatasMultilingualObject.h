#pragma once

#include "Serializable.h"

// Base of every per-language record: the language code it belongs to.
class DatasMultilingualObject : public Serializable
{
    S_OBJECT(DatasMultilingualObject)
public:
    QString code() const { return mKey; }
    void setCode(const QString &code) { mKey = code; }

    void sync() override;

private:
    QString mKey;
};
