#pragma once

#include "ClassCastCache.h"
#include "SmtTextBlockData.h"

#include <QSet>

class Serializable;
class SmtMultiLangTextItem;

// Tells, during a walk of the project, whether a multilingual text is
// written as a rich fragment or as plain text: as its options say (the
// plain option wins over the HTML one), else rich when it is the text of a
// rich-text block. The walk meets each block just before its text.
class BlockTextTracker
{
public:
    // Records the object when it is a block; true when it was one.
    bool recordBlock(Serializable *object);
    // Whether the text is rich; forgets the block it belongs to.
    bool takeIsHtml(const SmtMultiLangTextItem *text);

private:
    ClassCastCache<SmtTextBlockData> mBlocks;
    QSet<const SmtMultiLangTextItem *> mBlockTexts;
};
