#pragma once

#include "BasePagePropertiesDatas.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "Properties/WColorRGBA.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/RestrictedAccess/RestrictedPageAccess.h"

#include <QStringList>

class ComponentGenerationContext;
class CssBlock;
class PageFileLocation;

// The properties of a page: its file name, layers, search-engine options,
// background, texts of the head, keywords and restricted access.
class PagePropertiesDatas : public InterfaceImageContenair, public BasePagePropertiesDatas
{
    S_OBJECT(PagePropertiesDatas)
public:
    QString customPageName() const { return mCustomPageName; }
    void setCustomPageName(const QString &name) { mCustomPageName = name; }
    bool isCustomPageNameLangDependant() const { return mCustomPageNameLangDependant; }
    void setCustomPageNameLangDependant(bool on) { mCustomPageNameLangDependant = on; }
    QStringList templateUuids() const { return mTemplateUuids; }
    void setTemplateUuids(const QStringList &uids) { mTemplateUuids = uids; }
    int pageExtension() const { return mPageExtension; }
    void setPageExtension(int extension) { mPageExtension = extension; }
    int *pageExtensionPointer() { return &mPageExtension; }
    bool isSeoIgnored() const { return mSeoIgnoreBySearchEngine; }
    void setSeoIgnored(bool ignored) { mSeoIgnoreBySearchEngine = ignored; }
    bool *seoIgnoredPointer() { return &mSeoIgnoreBySearchEngine; }
    bool isSeoNoFollowLinks() const { return mSeoNoFollowLinks; }
    void setSeoNoFollowLinks(bool on) { mSeoNoFollowLinks = on; }
    bool *seoNoFollowLinksPointer() { return &mSeoNoFollowLinks; }
    bool isUnderConstruction() const { return mUnderConstruction; }
    void setUnderConstruction(bool on) { mUnderConstruction = on; }
    bool *underConstructionPointer() { return &mUnderConstruction; }
    RestrictedPageAccess &restrictedAccess() { return mRestrictedAccess; }
    const RestrictedPageAccess &restrictedAccess() const { return mRestrictedAccess; }
    WColorRGBA &backgroundColor() { return mColorBg; }
    WebImageSource &backgroundImage() { return mImgBg; }
    WebImageUsage &backgroundImageUsage() { return mImgBgUsage; }
    bool isRepeatHorizontal() const { return mRepeatBgHorz; }
    void setRepeatHorizontal(bool on) { mRepeatBgHorz = on; }
    bool *repeatHorizontalPointer() { return &mRepeatBgHorz; }
    bool isRepeatVertical() const { return mRepeatBgVert; }
    void setRepeatVertical(bool on) { mRepeatBgVert = on; }
    bool *repeatVerticalPointer() { return &mRepeatBgVert; }
    SmtMultiLangTextItem &metaTitle() { return mTxtMetaTitle; }
    SmtMultiLangTextItem &metaDescription() { return mTxtMetaDescription; }
    SmtMultiLangTextItem &customName() { return mTxtCustomName; }
    SmtMultiLangTextItem &keywordsByLang() { return mKeywordsLang; }
    void setKeywordsNoLang(const QString &keywords) { mKeywordsNoLang = keywords; }

    // The file name of the page in the language, lower-cased and made of
    // letters, digits, "-" and "_" only; empty when it would be shorter
    // than 2 characters (the page is then named otherwise).
    QString customFileName(const QString &lang) const;
    // The file name a custom name gives, by the rule above.
    static QString fileNameOf(const QString &name);
    // The keywords for every language, split at commas and line breaks.
    QStringList keywordsNoLang() const;
    QStringList keywordsLang(const QString &lang) const;
    // The keywords of every language, then those of the language, trimmed,
    // blank ones left out: what the site search indexes for the page.
    QStringList searchKeywords(const QString &lang) const;
    // "background-repeat" for the repeat flags; nothing when both are set.
    void writeBackgroundRepeatCss(CssBlock *block) const;
    void updateImageUsages(SExplorerImagePage *explorer) override;
    // The PHP that opens a published page under restricted access; empty
    // otherwise. Every text from the project goes in as an escaped literal.
    QString phpPrologue(ComponentGenerationContext *context, const PageFileLocation &location) const;

    void sync() override;

private:
    QString mCustomPageName;
    bool mCustomPageNameLangDependant = false;
    QStringList mTemplateUuids;
    int mPageExtension = 0;
    bool mSeoIgnoreBySearchEngine = false;
    bool mSeoNoFollowLinks = false;
    bool mUnderConstruction = false;
    RestrictedPageAccess mRestrictedAccess;
    WColorRGBA mColorBg = WColorRGBA(Qt::white);
    WebImageSource mImgBg;
    WebImageUsage mImgBgUsage;
    bool mRepeatBgHorz = true;
    bool mRepeatBgVert = true;
    SmtMultiLangTextItem mTxtMetaTitle;
    SmtMultiLangTextItem mTxtMetaDescription;
    SmtMultiLangTextItem mTxtCustomName = SmtMultiLangTextItem(2);
    SmtMultiLangTextItem mKeywordsLang;
    QString mKeywordsNoLang;
};
