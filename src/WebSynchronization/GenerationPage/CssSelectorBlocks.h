#pragma once

#include "CssBlock.h"

#include <array>

// The three rule blocks of one selector: plain (state 0), ":hover" (1) and
// ":active" (2). A value type.
class CssSelectorBlocks
{
public:
    // The block of the state, or null for any other state.
    CssBlock *block(int state);
    const CssBlock *block(int state) const;
    // Writes the plain, hover and active rules in that order, each followed
    // by its nested rules with the state suffix after the sub-selector.
    void write(QTextStream &stream, const QString &selector) const;

private:
    std::array<CssBlock, 3> mBlocks;
};
