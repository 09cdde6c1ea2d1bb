#pragma once

#include "Serializable.h"

// Advanced options of the publication.
class PublicationAdvancedOptions : public Serializable
{
    S_OBJECT(PublicationAdvancedOptions)
public:
    // Whether published picture and file names are made ASCII-safe.
    bool isPublishNoUnicode() const { return mPublishNoUnicode; }
    void setPublishNoUnicode(bool on) { mPublishNoUnicode = on; }

    void sync() override;

private:
    bool mPublishNoUnicode = false;
};
