#pragma once

// The link state of the editor's selection: whether it lies in a link.
class StateLinkProperties
{
public:
    bool hasLink() const { return mHasLink; }
    void setHasLink(bool hasLink) { mHasLink = hasLink; }

private:
    bool mHasLink = false;
};
