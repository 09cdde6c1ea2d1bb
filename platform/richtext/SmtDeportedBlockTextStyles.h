#pragma once

#include "Serializable.h"
#include "SmtStyleWrapper.h"

#include <QList>

class SmtTextContainerData;

// Block styles kept apart from the texts they style: block i of each text
// of a set (the captions of a gallery or a slideshow) takes style i.
class SmtDeportedBlockTextStyles : public Serializable
{
    S_OBJECT(SmtDeportedBlockTextStyles)
public:
    int count() const { return mStyles.size(); }
    SmtStyleWrapper &style(int index) { return mStyles[index]; }
    const SmtStyleWrapper &style(int index) const { return mStyles.at(index); }
    void clear() { mStyles.clear(); }
    // Adds default styles until there are at least count.
    void forceBlockCreation(int count);
    // Gives each block of the text that has a style here that style.
    void applyTo(SmtTextContainerData &text) const;

    void sync() override;

private:
    QList<SmtStyleWrapper> mStyles;
};
