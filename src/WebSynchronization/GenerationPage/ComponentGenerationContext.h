#pragma once

#include "CssRuleMaps.h"
#include "DatasMultiPart/LangKey.h"
#include "GenerationPageLangContext.h"
#include "Project/Screens/GenerationScreenPair.h"

#include <QList>
#include <QMap>

class BasePage;
class Project;
class SynchronizationProjectContext;

// What the components of one page and one language share while they are
// generated: the collected CSS, the numbering of the components, the z base
// of the layer being written and the page heights per screen.
class ComponentGenerationContext
{
public:
    // Neither the run nor the page is owned.
    ComponentGenerationContext(SynchronizationProjectContext *syncContext, BasePage *page,
                               const GenerationPageLangContext &langContext);

    SynchronizationProjectContext *syncContext() const { return mSyncContext; }
    Project *project() const;
    int generationType() const;
    // The generation's screen pairs, ascending by target width.
    QList<GenerationScreenPair> screenPairs() const;
    BasePage *page() const { return mPage; }
    const GenerationPageLangContext &langContext() const { return mLangContext; }
    const LangKey &langKey() const { return mLangKey; }
    // "./", or "../" when the page lies in a language folder.
    QString relativeRootPrefix() const;
    // The site's fixed text in the messages language of the page.
    QString webMessage(int id) const;

    CssRuleMaps &css() { return mCss; }
    // The number of the next component; counts it.
    int takeItemNumber() { return mItemCounter++; }
    int itemCounter() const { return mItemCounter; }
    // Added to the z-index of every component of the layer being written.
    int zBase() const { return mZBase; }
    void setZBase(int base) { mZBase = base; }
    // Page height per source screen, filled before the components run.
    QMap<ScreenResponsive, int> &pageHeights() { return mPageHeights; }

private:
    SynchronizationProjectContext *mSyncContext;
    CssRuleMaps mCss;
    int mItemCounter = 0;
    int mZBase = 0;
    LangKey mLangKey;
    GenerationPageLangContext mLangContext;
    BasePage *mPage;
    QMap<ScreenResponsive, int> mPageHeights;
};
