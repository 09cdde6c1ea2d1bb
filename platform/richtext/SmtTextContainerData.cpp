/*
 * Keeps the list of blocks usable, tells whether a language has text, samples the styles in use
 * and syncs the whole.
 */
#include "SmtTextContainerData.h"

#include "SContext.h"
#include "SmtContext.h"

#include <QSet>

void SmtTextContainerData::removeBlock(int index)
{
    if (index >= 0 && index < mBlocks.size())
        mBlocks.removeAt(index);
}

void SmtTextContainerData::forceOneBlock()
{
    // Creating first covers the empty list, so the loop only has to cut: three blocks leave the
    // first, none leaves one empty block.
    forceBlockCreation();
    while (mBlocks.size() > 1)
        mBlocks.removeLast();
}

void SmtTextContainerData::forceBlockCreation()
{
    if (mBlocks.isEmpty())
        mBlocks.append(SmtTextBlockData());
}

bool SmtTextContainerData::containsLangDatas(const QString &lang) const
{
    for (const SmtTextBlockData &block : mBlocks) {
        // A text of spaces or line breaks alone does not count.
        if (block.datas().contains(lang) && !block.datas().toPlainText(lang).trimmed().isEmpty())
            return true;
    }
    return false;
}

QList<SmtStylePreviewOptions> SmtTextContainerData::previewInfos(const SmtContext &context) const
{
    QList<SmtStylePreviewOptions> previews;
    QSet<QString> sharedSeen;
    for (const SmtTextBlockData &block : mBlocks) {
        const SmtStyleWrapper &wrapper = block.styleWrapper();
        if (wrapper.isSharedStyle()) {
            // Blocks styled A, local, A, local give three previews: A once and both local styles.
            if (sharedSeen.contains(wrapper.sharedStyleUid()))
                continue;
            sharedSeen.insert(wrapper.sharedStyleUid());
        }
        SmtStylePreviewOptions options;
        options.computedStyle.style = wrapper.computedStyle(context.styleContainer);
        options.computedStyle.shared = wrapper.isSharedStyle();
        options.sampleText = block.datas().toPlainText(context.langCode).left(60);
        // A blank sample gives way to the style's label, which may itself be empty.
        if (options.sampleText.trimmed().isEmpty())
            options.sampleText = options.computedStyle.style.label();
        previews.append(options);
    }
    return previews;
}

void SmtTextContainerData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("blocks"), mBlocks);
    c.sync(QStringLiteral("paragraph"), mParagraph);
    c.sync(QStringLiteral("read_more"), mReadMore);
}
