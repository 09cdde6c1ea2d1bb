#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"
#include "CssRuleMaps.h"
#include "DatasMultiPart/LangKey.h"
#include "GenerationPageLangContext.h"
#include "Project/Screens/GenerationScreenPair.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

class BasePage;
class Project;
class SynchronizationProjectContext;

// What the components of one page and one language share while they are
// generated: the collected CSS, the numbering of the components and of the
// span classes of texts, the z base of the layer being written, the page
// heights and text-wrap shapes per screen, and what the components leave for
// the page: their HTML, the script modules they need and raw CSS.
class ComponentGenerationContext
{
public:
    // The script modules of the site a page loads when a component needs them.
    struct ModuleFlags
    {
        bool parallax = false;
        bool parallaxV1 = false;
        bool parallaxV3 = false;
        bool search = false;
        bool fontAwesome = false;
        bool formV1 = false;
        bool plyr = false;
    };
    // Per component uid, per source screen: the shapes its text flows around.
    using TextWrapShapes = QMap<QString, QMap<ScreenResponsive, QList<TextWrappingShape>>>;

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
    // The text with every "{{lang}}" replaced by the iso code of the page's language.
    QString replaceLangPlaceholder(const QString &text) const;

    // The uid of the component being written, for the messages about it.
    QString currentItemUid() const { return mCurrentItemUid; }
    void setCurrentItemUid(const QString &uid) { mCurrentItemUid = uid; }

    CssRuleMaps &css() { return mCss; }
    // The number of the next component; counts it.
    int takeItemNumber() { return mItemCounter++; }
    int itemCounter() const { return mItemCounter; }
    // Added to the z-index of every component of the layer being written.
    int zBase() const { return mZBase; }
    void setZBase(int base) { mZBase = base; }
    // Page height per source screen, filled before the components run.
    QMap<ScreenResponsive, int> &pageHeights() { return mPageHeights; }
    // The number of the next renamed span class of a text; counts it.
    int takeTextClassNumber() { return mTextClassCounter++; }
    // Filled by the component collection pass before the components of a
    // document run.
    TextWrapShapes &textWrapShapes() { return mTextWrapShapes; }
    // The HTML of the components placed in the page block, and of the
    // floating ones placed outside it.
    QString &componentsHtml() { return mComponentsHtml; }
    QString &floatingComponentsHtml() { return mFloatingComponentsHtml; }
    ModuleFlags &modules() { return mModules; }
    // Raw CSS appended by the components; it ends the page's style sheet.
    QString &extraCss() { return mExtraCss; }
    // Style sheets the components need besides the page's own (the web
    // fonts of their texts), in the order first asked for, each once.
    void addStyleSheetLink(const QString &url);
    // The links given followed by the components' links they lack.
    QStringList withStyleSheetLinks(const QStringList &links) const;
    // Appends a rule shared by several components to the raw CSS, once per
    // page.
    void addSharedCssRule(const QString &rule);
    // Notes a generated file the page leads to (a page its links name), by
    // its path from the site root.
    void nameFile(const QString &path) { mNamedFiles << path; }
    QStringList namedFiles() const { return mNamedFiles; }

private:
    SynchronizationProjectContext *mSyncContext;
    CssRuleMaps mCss;
    int mItemCounter = 0;
    int mZBase = 0;
    LangKey mLangKey;
    GenerationPageLangContext mLangContext;
    BasePage *mPage;
    QString mCurrentItemUid;
    QMap<ScreenResponsive, int> mPageHeights;
    int mTextClassCounter = 0;
    TextWrapShapes mTextWrapShapes;
    QString mComponentsHtml;
    QString mFloatingComponentsHtml;
    ModuleFlags mModules;
    QString mExtraCss;
    QStringList mStyleSheetLinks;
    QSet<QString> mSharedCssRules;
    QStringList mNamedFiles;
};
