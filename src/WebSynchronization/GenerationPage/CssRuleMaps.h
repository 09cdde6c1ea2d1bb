#pragma once

#include "CssSelectorBlocks.h"
#include "ScreenCssMap.h"

#include <QMap>
#include <QString>

class QTextStream;
class SynchronizationProjectContext;

// The CSS collected for one page and language: rules for every screen and
// rules per screen, by full selector. Entries are created on first access.
class CssRuleMaps
{
public:
    CssSelectorBlocks &globalBlocks(const QString &selector) { return mGlobal[selector]; }
    ScreenCssMap &screenBlocks(const QString &selector) { return mPerScreen[selector]; }
    const QMap<QString, CssSelectorBlocks> &globalRules() const { return mGlobal; }
    const QMap<QString, ScreenCssMap> &screenRules() const { return mPerScreen; }

    // Writes the style sheet of the rules: the rules for every screen, then
    // the per-screen rules of each screen pair of the run in one media block,
    // ascending by width (no media block for a single pair). Selectors come
    // in code-unit order.
    void write(QTextStream &stream, const SynchronizationProjectContext *syncContext) const;
    // The same as text.
    QString cssText(const SynchronizationProjectContext *syncContext) const;

private:
    QMap<QString, CssSelectorBlocks> mGlobal;
    QMap<QString, ScreenCssMap> mPerScreen;
};
