#pragma once

#include "Serializable.h"
#include "SmtStyleWrapper.h"

#include <QList>

class SmtTextContainerData;

// Block styles held apart from the texts they dress: block i of every text
// written or edited with them takes style i instead of its own (the captions
// of a set of pictures share one title style and one description style).
class SmtDeportedBlockTextStyles : public Serializable
{
    S_OBJECT(SmtDeportedBlockTextStyles)
public:
    int count() const { return mStyles.size(); }
    void clear() { mStyles.clear(); }
    // Appends default block styles until there are at least count.
    void forceBlockCreation(int count);
    // The style of the block; null when there is none for the index.
    SmtStyleWrapper *styleWrapper(int index);
    const SmtStyleWrapper *styleWrapper(int index) const;
    // Gives each block of the text that has a style here that style.
    void applyTo(SmtTextContainerData &text) const;

    void sync() override;

private:
    QList<SmtStyleWrapper> mStyles;
};
