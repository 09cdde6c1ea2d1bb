#pragma once

#include "Serializable.h"

// The caption of one picture in one language as older galleries and
// slideshows stored it, in plain text. Only read, to convert those files.
class DataItemGalleryEntryLocalized : public Serializable
{
    S_OBJECT(DataItemGalleryEntryLocalized)
public:
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QString description() const { return mDescription; }
    void setDescription(const QString &description) { mDescription = description; }

    void sync() override;

private:
    QString mLabel;
    QString mDescription;
};
