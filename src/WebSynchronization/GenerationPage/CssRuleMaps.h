#pragma once

#include "CssSelectorBlocks.h"
#include "ScreenCssMap.h"

#include <QMap>
#include <QString>

// The CSS collected for one page and language: rules for every screen and
// rules per screen, by full selector. Entries are created on first access.
class CssRuleMaps
{
public:
    CssSelectorBlocks &globalBlocks(const QString &selector) { return mGlobal[selector]; }
    ScreenCssMap &screenBlocks(const QString &selector) { return mPerScreen[selector]; }
    const QMap<QString, CssSelectorBlocks> &globalRules() const { return mGlobal; }
    const QMap<QString, ScreenCssMap> &screenRules() const { return mPerScreen; }

private:
    QMap<QString, CssSelectorBlocks> mGlobal;
    QMap<QString, ScreenCssMap> mPerScreen;
};
