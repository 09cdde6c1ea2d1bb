#pragma once

#include <QList>
#include <QTextBlockUserData>

// What the script highlighters record on a line of code: the offsets within
// the line of every '{' and '}' met in code (not in strings or comments), in
// text order. The code editor matches and folds braces from these lists. A
// list stays on its line until a highlighter finds braces on that line again,
// so its offsets may no longer fit the line's text.
class JSBlockData : public QTextBlockUserData
{
public:
    const QList<int> &bracePositions() const { return mBracePositions; }
    void setBracePositions(const QList<int> &positions) { mBracePositions = positions; }

private:
    QList<int> mBracePositions;
};
