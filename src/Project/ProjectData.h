#pragma once

#include "AutoTranslator/ZqAutoTrProjectSettings.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/CookieBanner/CookieBannerSettings.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "CustomPaletteDatas.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/ProjectControlWorkingFolders.h"
#include "Project/ProjectDebugSettings.h"
#include "Project/ProjectFavIconSettings.h"
#include "Project/ProjectGenerationSettings.h"
#include "Project/ProjectPageViewSettings.h"
#include "Project/ProjectSendFormSettings.h"
#include "Project/ProjectThirdPartyApiSettings.h"
#include "Project/ProjectUsageInformation.h"
#include "Project/Screens/ProjectResponsiveSettings.h"
#include "Project/VirtualFolderItem.h"
#include "Sitemap/SitemapProperties.h"
#include "Sitemap/SitemapSyncInstance.h"
#include "SmtStyleContainer.h"
#include "SmtWebfontContainer.h"
#include "WebMessages/ProjectLocalizedMessages.h"
#include "WebSynchronization/FullTextIndexSyncInstance.h"
#include "WebSynchronization/FullTextSearch/FullTextSearchMultiLangAtomicDB.h"
#include "WebSynchronization/HtaccessProjectProperty.h"
#include "WebSynchronization/HtaccessProjectSyncInstance.h"
#include "WebSynchronization/PageSyncInstanceMultilangIndex.h"
#include "WebSynchronization/ProjectPublicationSettings.h"
#include "WebSynchronization/RestrictedAccess/PageCommonPhpSyncInstance.h"
#include "WebSynchronization/RestrictedAccess/RestrictedWebsiteAccess.h"

#include <QMap>

class GenerationPageLangContext;

// The project document: every project-wide setting, written to the project
// file. Names the home page and the two master layers by uid and owns the
// settings records of the other subsystems. Older documents' "lng" and
// "fonts" are read into their present places and never written again, and
// so are the passwords of connections that older documents kept in clear:
// its texts never hold a connection's password.
class ProjectData : public Serializable
{
    S_OBJECT(ProjectData)
public:
    // A new document has the languages and the work screen that reading a
    // document without them gives, so that a new project's first session
    // is the same as the next ones.
    ProjectData();
    ProjectData(const ProjectData &) = delete;
    // Assigns every member of the other document into this one's members,
    // which stay the same objects: whoever holds one (the page tree holds
    // the virtual folders) keeps a valid reference. The lists of owned
    // objects are copied item by item. The document's own uid and file
    // stay.
    ProjectData &operator=(const ProjectData &other);

    int projectTypeLayout() const { return mProjectTypeLayout; }
    void setProjectTypeLayout(int type) { mProjectTypeLayout = type; }
    ProjectUsageInformation &usageInformation() { return mUsageInformation; }
    ProjectTextStyles &textStyles() { return mTextStyles; }
    ProjectLangSettings &langSettings() { return mLangSettings; }
    const ProjectLangSettings &langSettings() const { return mLangSettings; }
    ProjectResponsiveSettings &respScreenSettings() { return mRespScreenSettings; }
    const ProjectResponsiveSettings &respScreenSettings() const { return mRespScreenSettings; }

    QString homepage() const { return mHomepage; }
    void setHomepage(const QString &uid) { mHomepage = uid; }
    QString master() const { return mMaster; }
    void setMaster(const QString &uid) { mMaster = uid; }
    QString masterBottom() const { return mMasterBottom; }
    void setMasterBottom(const QString &uid) { mMasterBottom = uid; }

    ProjectGenerationSettings &generationSettings() { return mGenerationSettings; }
    ProjectPublicationSettings &publicationSettings() { return mPublicationSettings; }
    const ProjectPublicationSettings &publicationSettings() const { return mPublicationSettings; }
    HtmlCode &htmlHead() { return mHtmlHead; }
    HtmlCode &htmlBodyEnd() { return mHtmlBodyEnd; }
    HtmlCode &phpPageBeginning() { return mPhpPageBeginning; }
    const HtmlCode &phpPageBeginning() const { return mPhpPageBeginning; }
    CookieBannerSettings &cookieBanner() { return mCookieBanner; }
    ProjectFavIconSettings &favicon() { return mFavicon; }
    ProjectThirdPartyApiSettings &thirdPartyApiSettings() { return mThirdPartyApiSettings; }
    ProjectSendFormSettings &mailSettings() { return mMailSettings; }
    const ProjectSendFormSettings &mailSettings() const { return mMailSettings; }
    ProjectDebugSettings &debugSettings() { return mDebug; }
    const ProjectDebugSettings &debugSettings() const { return mDebug; }
    VirtualFolderItem &virtualFolders() { return mVirtualFolders; }
    PageSyncInstanceMultilangIndex &multilangPageIndex() { return mMultilangPageIndex; }
    ProjectControlWorkingFolders &controlWorkingFolders() { return mControlWorkingFolders; }
    HtaccessProjectProperty &htaccess() { return mHtaccess; }
    HtaccessProjectSyncInstance &htaccessSyncInstance() { return mHtaccessSyncInstance; }
    RestrictedWebsiteAccess &restrictedAccess() { return mRestrictedAccess; }
    const RestrictedWebsiteAccess &restrictedAccess() const { return mRestrictedAccess; }
    PageCommonPhpSyncInstance &pageCommonPhpSyncInstance() { return mPageCommonPhpSyncInstance; }
    QMap<QString, FullTextIndexSyncInstance> &fullTextSyncInstances() { return mFullTextSyncInstanceByLang; }
    SitemapProperties &sitemapProperties() { return mSitemapProps; }
    SitemapSyncInstance &sitemapSyncInstance() { return mSitemapSyncInstance; }
    ProjectPageViewSettings &pageViewSettings() { return mPageViewSettings; }
    SmtStyleContainer &smtStyles() { return mSmtStyles; }
    SmtWebfontContainer &smtWebfonts() { return mSmtWebfonts; }
    CustomPaletteDatas &customPalette() { return mCustomPaletteDatas; }
    FullTextSearchMultiLangAtomicDB &fullTextDatas() { return mFtDatas; }
    // The rule by which the stored search words were made
    // (StringUtils::SEARCH_WORDS_RULE_VERSION); 0 for documents older than it.
    int fullTextRuleVersion() const { return mFtRuleVersion; }
    void setFullTextRuleVersion(int version) { mFtRuleVersion = version; }
    ProjectLocalizedMessages &localizedMessages() { return mLocMessages; }
    ZqAutoTrProjectSettings &autoTranslation() { return mAutoTrProject; }
    SocialToolbarSettings &socialToolbarSettings() { return mSocialToolbarSettings; }

    // "./", or "../" when the site is multilingual and the language's pages
    // lie in a language folder. Links to the site root start with it.
    QString relativeRootPrefix(const GenerationPageLangContext &language) const;
    // Every language's search index is generated again.
    void clearFullTextSyncInstances() { mFullTextSyncInstanceByLang.clear(); }
    // The sitemap is generated again.
    void renewSitemapSyncKey();

    void sync() override;

protected:
    // No password of a connection, wherever it came from
    // (ConnectionPasswordFilter).
    void writeText(SXmlSink &sink, const QString &rootName) override;

private:
    void readLegacyMessages();
    void readLegacyFonts();

    int mProjectTypeLayout = 0;
    ProjectUsageInformation mUsageInformation;
    ProjectTextStyles mTextStyles;
    ProjectLangSettings mLangSettings;
    ProjectResponsiveSettings mRespScreenSettings;
    QString mHomepage;
    QString mMaster;
    QString mMasterBottom;
    ProjectGenerationSettings mGenerationSettings;
    ProjectPublicationSettings mPublicationSettings;
    HtmlCode mHtmlHead;
    HtmlCode mHtmlBodyEnd;
    HtmlCode mPhpPageBeginning = HtmlCode(false);
    CookieBannerSettings mCookieBanner;
    ProjectFavIconSettings mFavicon;
    ProjectThirdPartyApiSettings mThirdPartyApiSettings;
    ProjectSendFormSettings mMailSettings;
    ProjectDebugSettings mDebug;
    VirtualFolderItem mVirtualFolders;
    PageSyncInstanceMultilangIndex mMultilangPageIndex;
    ProjectControlWorkingFolders mControlWorkingFolders;
    HtaccessProjectProperty mHtaccess;
    HtaccessProjectSyncInstance mHtaccessSyncInstance;
    RestrictedWebsiteAccess mRestrictedAccess;
    PageCommonPhpSyncInstance mPageCommonPhpSyncInstance;
    QMap<QString, FullTextIndexSyncInstance> mFullTextSyncInstanceByLang;
    SitemapProperties mSitemapProps;
    SitemapSyncInstance mSitemapSyncInstance;
    ProjectPageViewSettings mPageViewSettings;
    SmtStyleContainer mSmtStyles;
    SmtWebfontContainer mSmtWebfonts;
    CustomPaletteDatas mCustomPaletteDatas;
    FullTextSearchMultiLangAtomicDB mFtDatas;
    int mFtRuleVersion = 0;
    ProjectLocalizedMessages mLocMessages;
    ZqAutoTrProjectSettings mAutoTrProject;
    SocialToolbarSettings mSocialToolbarSettings;
};
