/*
 * Holds the settings of the whole site and moves them between memory and the project document.
 * sync() serves both directions: the context decides whether each named member is read or written.
 * On reading, it also takes over texts and fonts from older members, which it never writes back,
 * so the next save leaves them only in their new place. Copying and sync() each list the fields by
 * hand, and the two lists must stay in step.
 */
#include "ProjectData.h"

#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "Project/ConnectionPasswordFilter.h"
#include "SContext.h"
#include "WebFont_GFont_Datas.h"
#include "WebMessages/ProjectMultilingualData.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"

ProjectData::ProjectData()
{
    // A new project thus has usable languages and screen formats before any document is read,
    // which also matters when the document is first written from these defaults.
    mLangSettings.addDefaultEntriesWhenEmpty();
    mRespScreenSettings.addDefaultFormatWhenEmpty();
}

// Copies the same fields as sync(), in the same order. A field added there but forgotten here
// would silently keep the target's old value after an assignment. The Serializable base is not
// assigned, so the target keeps its own base state.
ProjectData &ProjectData::operator=(const ProjectData &other)
{
    if (this == &other)
        return *this;
    mProjectTypeLayout = other.mProjectTypeLayout;
    mUsageInformation = other.mUsageInformation;
    mTextStyles = other.mTextStyles;
    mLangSettings = other.mLangSettings;
    mRespScreenSettings = other.mRespScreenSettings;
    mHomepage = other.mHomepage;
    mMaster = other.mMaster;
    mMasterBottom = other.mMasterBottom;
    mGenerationSettings = other.mGenerationSettings;
    mPublicationSettings = other.mPublicationSettings;
    mHtmlHead = other.mHtmlHead;
    mHtmlBodyEnd = other.mHtmlBodyEnd;
    mPhpPageBeginning = other.mPhpPageBeginning;
    mCookieBanner = other.mCookieBanner;
    mFavicon = other.mFavicon;
    mThirdPartyApiSettings = other.mThirdPartyApiSettings;
    mMailSettings = other.mMailSettings;
    mDebug = other.mDebug;
    mVirtualFolders = other.mVirtualFolders;
    mMultilangPageIndex = other.mMultilangPageIndex;
    mControlWorkingFolders = other.mControlWorkingFolders;
    mHtaccess = other.mHtaccess;
    mHtaccessSyncInstance = other.mHtaccessSyncInstance;
    mRestrictedAccess = other.mRestrictedAccess;
    mPageCommonPhpSyncInstance = other.mPageCommonPhpSyncInstance;
    mFullTextSyncInstanceByLang = other.mFullTextSyncInstanceByLang;
    mSitemapProps = other.mSitemapProps;
    mSitemapSyncInstance = other.mSitemapSyncInstance;
    mPageViewSettings = other.mPageViewSettings;
    mSmtStyles = other.mSmtStyles;
    mSmtWebfonts = other.mSmtWebfonts;
    mCustomPaletteDatas = other.mCustomPaletteDatas;
    mFtDatas = other.mFtDatas;
    mFtRuleVersion = other.mFtRuleVersion;
    mLocMessages = other.mLocMessages;
    mAutoTrProject = other.mAutoTrProject;
    mSocialToolbarSettings = other.mSocialToolbarSettings;
    return *this;
}

QString ProjectData::relativeRootPrefix(const GenerationPageLangContext &language) const
{
    // Both conditions count: a page generated in a language folder climbs one level to reach the
    // site root, but with multilingual generation off the prefix stays "./" whatever the language
    // context says.
    if (mLangSettings.isMultilangEnabled() && language.inLangFolder() != 0)
        return QStringLiteral("../");
    return QStringLiteral("./");
}

void ProjectData::renewSitemapSyncKey()
{
    // The key is stored as "sitemap_sync_instance", so the new value lasts beyond this session
    // only once the document is saved.
    setNewUpdateUuid(&mSitemapSyncInstance);
}

// Spreads the old per-language records over the per-message texts: one record with seven texts for
// "fr" becomes the "fr" entry of seven messages. Needs a context that is reading and holds "lng",
// which sync() checks before calling.
void ProjectData::readLegacyMessages()
{
    DatasMultilingual<ProjectMultilingualData> legacy;
    context().sync(QStringLiteral("lng"), legacy);
    for (const QString &code : legacy.languages()) {
        // A language may be listed without a record; it is skipped, so its messages stay as
        // "loc_messages" gave them.
        const ProjectMultilingualData *record = legacy.get(code, false);
        if (!record)
            continue;
        const CookieBannerSettingsMultiLangDatas &banner = record->cookieBanner();
        const RestrictedWebsiteAccessMultiLangDatas &area = record->restrictedArea();
        mLocMessages.labelMainWarning().setPlainText(code, banner.mainWarning());
        mLocMessages.labelButton().setPlainText(code, banner.labelButton());
        mLocMessages.labelReadMore().setPlainText(code, banner.readMore());
        mLocMessages.messageWelcome().setPlainText(code, area.messageWelcome());
        mLocMessages.labelLogin().setPlainText(code, area.login());
        mLocMessages.labelPassword().setPlainText(code, area.password());
        mLocMessages.errorAuthentication().setPlainText(code, area.errorAuthentication());
    }
}

// Turns each old font entry, a name with its variants, into a web font object. Called only while
// mSmtWebfonts is empty, so the old fonts are not mixed with a list already in the newer form.
void ProjectData::readLegacyFonts()
{
    ProjectTextFonts fonts;
    context().sync(QStringLiteral("fonts"), fonts);
    // The new object is handed to mSmtWebfonts; nothing here keeps or deletes it.
    for (const EditorTextFont &font : fonts.fonts())
        mSmtWebfonts.insert(new WebFont_GFont_Datas(font.name(), font.variantFonts()));
}

void ProjectData::writeText(SXmlSink &sink, const QString &rootName)
{
    // The base class writes into the filter, which stands between it and the real sink, so the
    // document text passes through the filter first. The filter lives on the stack and serves this
    // one write.
    ConnectionPasswordFilter filter(&sink);
    Serializable::writeText(filter, rootName);
}

void ProjectData::sync()
{
    Serializable::sync();
    SContext &c = context();
    // The names, with their mixed spelling, are the format of existing project files: changing one
    // makes the stored value unreadable. Steps that depend on a value just read come right after
    // its own line.
    c.sync(QStringLiteral("ProjectTypeLayout"), mProjectTypeLayout);
    c.sync(QStringLiteral("UsageInformation"), mUsageInformation);
    c.sync(QStringLiteral("styles"), mTextStyles);
    // A document without styles starts with the sample styles, as one with an empty list does.
    if (c.isReading() && mTextStyles.styles().isEmpty())
        mTextStyles.initSampleStyles();
    c.sync(QStringLiteral("lng_settings"), mLangSettings);
    c.sync(QStringLiteral("resp_screen_settings"), mRespScreenSettings);
    c.sync(QStringLiteral("homepage"), mHomepage);
    c.sync(QStringLiteral("master"), mMaster);
    c.sync(QStringLiteral("master_bottom"), mMasterBottom);
    c.sync(QStringLiteral("generation_settings"), mGenerationSettings);
    c.sync(QStringLiteral("publication_settings"), mPublicationSettings);
    c.sync(QStringLiteral("html_head"), mHtmlHead);
    c.sync(QStringLiteral("html_body_end"), mHtmlBodyEnd);
    c.sync(QStringLiteral("php_page_beginning"), mPhpPageBeginning);
    c.sync(QStringLiteral("cookie_banner"), mCookieBanner);
    c.sync(QStringLiteral("favicon"), mFavicon);
    c.sync(QStringLiteral("third_party_api_settings"), mThirdPartyApiSettings);
    c.sync(QStringLiteral("mail_settings"), mMailSettings);
    c.sync(QStringLiteral("debug"), mDebug);
    c.sync(QStringLiteral("virtual_folders"), mVirtualFolders);
    c.sync(QStringLiteral("multilang_page_index"), mMultilangPageIndex);
    c.sync(QStringLiteral("control_working_folders"), mControlWorkingFolders);
    c.sync(QStringLiteral("htaccess"), mHtaccess);
    c.sync(QStringLiteral("htaccess_sync_instance"), mHtaccessSyncInstance);
    c.sync(QStringLiteral("restricted_access"), mRestrictedAccess);
    c.sync(QStringLiteral("page_common_php_sync_instance"), mPageCommonPhpSyncInstance);
    c.sync(QStringLiteral("full_text_sync_instance_by_lang"), mFullTextSyncInstanceByLang);
    c.sync(QStringLiteral("sitemap_props"), mSitemapProps);
    c.sync(QStringLiteral("sitemap_sync_instance"), mSitemapSyncInstance);
    c.sync(QStringLiteral("pageview_settings"), mPageViewSettings);
    c.sync(QStringLiteral("smt_styles"), mSmtStyles);
    c.sync(QStringLiteral("smt_webfonts"), mSmtWebfonts);
    // Old fonts count only when the newer list came out empty. A list the user emptied stays empty
    // after a save, because "fonts" is no longer in the file.
    if (c.isReading() && mSmtWebfonts.isEmpty() && c.hasMember(QStringLiteral("fonts")))
        readLegacyFonts();
    c.sync(QStringLiteral("CustomPaletteDatas"), mCustomPaletteDatas);
    c.sync(QStringLiteral("FtDatas"), mFtDatas);
    c.sync(QStringLiteral("FtRuleVersion"), mFtRuleVersion);
    c.sync(QStringLiteral("loc_messages"), mLocMessages);
    // Must follow the reading of "loc_messages", which fills the same object; the old texts are
    // then set over it. Unlike the fonts, they are taken whenever "lng" is present, even if newer
    // messages exist.
    if (c.isReading() && c.hasMember(QStringLiteral("lng")))
        readLegacyMessages();
    c.sync(QStringLiteral("auto_tr_project"), mAutoTrProject);
    c.sync(QStringLiteral("SocialToolbarSettings"), mSocialToolbarSettings);
}
