#pragma once

#include "Serializable.h"
#include "SmtParagraphStyleWrapper.h"
#include "SmtStylePreviewOptions.h"
#include "SmtTextBlockData.h"

#include <QList>

class SmtContext;

// A multilingual rich text: its blocks in order, its paragraph style and
// whether the page folds it behind a read-more control.
class SmtTextContainerData : public Serializable
{
    S_OBJECT(SmtTextContainerData)
public:
    int blockCount() const { return mBlocks.size(); }
    SmtTextBlockData &block(int index) { return mBlocks[index]; }
    const SmtTextBlockData &block(int index) const { return mBlocks.at(index); }
    QList<SmtTextBlockData> &blocks() { return mBlocks; }
    const QList<SmtTextBlockData> &blocks() const { return mBlocks; }
    void appendBlock(const SmtTextBlockData &block) { mBlocks.append(block); }
    void removeBlock(int index);
    // Leaves exactly one block: the first, or a new empty one.
    void forceOneBlock();
    // Adds an empty block when there is none.
    void forceBlockCreation();

    SmtParagraphStyleWrapper &paragraphStyleWrapper() { return mParagraph; }
    const SmtParagraphStyleWrapper &paragraphStyleWrapper() const { return mParagraph; }
    bool isReadMore() const { return mReadMore; }
    void setReadMore(bool readMore) { mReadMore = readMore; }

    // Whether a block holds text in the language.
    bool containsLangDatas(const QString &lang) const;
    // One preview per style the blocks use, in block order: every local
    // style, each shared style once.
    QList<SmtStylePreviewOptions> previewInfos(const SmtContext &context) const;

    void sync() override;

private:
    QList<SmtTextBlockData> mBlocks;
    SmtParagraphStyleWrapper mParagraph;
    bool mReadMore = false;
};
