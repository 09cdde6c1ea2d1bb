/*
 * Keeps the plain, hover and active variants of one selector's rule and writes them in that order,
 * so that at equal specificity active wins over hover.
 */
#include "CssSelectorBlocks.h"

#include <QTextStream>

CssBlock *CssSelectorBlocks::block(int state)
{
    // Casting const away is sound here because this overload runs only on a non-const object.
    return const_cast<CssBlock *>(static_cast<const CssSelectorBlocks *>(this)->block(state));
}

const CssBlock *CssSelectorBlocks::block(int state) const
{
    return state >= 0 && state < int(mBlocks.size()) ? &mBlocks[size_t(state)] : nullptr;
}

void CssSelectorBlocks::write(QTextStream &stream, const QString &selector) const
{
    static const char *const suffixes[] = {"", ":hover", ":active"};
    for (size_t state = 0; state < mBlocks.size(); ++state) {
        // The state indexes both arrays, so their order and length must match.
        const QString suffix = QLatin1String(suffixes[state]);
        const QString text = mBlocks[state].declarations();
        if (!text.isEmpty())
            stream << selector << suffix << '{' << text << "}\n";
        mBlocks[state].writeNested(stream, selector, suffix);
    }
}
