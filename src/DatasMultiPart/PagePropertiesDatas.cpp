/*
 * Turns the stored properties of a page into what the generated site needs: a file name, keyword
 * lists, a background rule in CSS and the PHP that opens a restricted page. Fixed and per-language
 * names go through one rule, and an empty result means that the custom name gives no usable file
 * name. Keyword lists are split raw and trimmed only for the search. sync() carries the fields
 * between the object and its serialized form, those of the base first.
 */
#include "PagePropertiesDatas.h"

#include "PhpCodeHelpers.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QRegularExpression>

namespace {

// Empty parts are dropped but spaces stay: "red, blue,,green" gives "red", " blue" and "green".
QStringList splitKeywords(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral(",|\n")), Qt::SkipEmptyParts);
}

// The name becomes a file name of the generated site: anything but letters,
// digits, "-" and "_" (separators, dots, quotes) could leave the site folder
// or break the pages that link to it.
QString safeFileName(const QString &name)
{
    QString safe = name;
    // Each character is replaced by exactly one, so the length does not change; accented letters
    // stay, as isLetterOrNumber() follows Unicode.
    for (QChar &c : safe) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return safe;
}

} // namespace

QString PagePropertiesDatas::customFileName(const QString &lang) const
{
    // The language matters only when the name is language-dependent; otherwise every language gets
    // the same file name.
    return fileNameOf(mCustomPageNameLangDependant ? mTxtCustomName.toPlainText(lang) : mCustomPageName);
}

QString PagePropertiesDatas::fileNameOf(const QString &name)
{
    const QString safe = safeFileName(name);
    // "Ma page.v2" becomes "Ma_page_v2" and is then lower-cased, while "A" is too short and gives
    // an empty string.
    if (safe.size() < 2)
        return QString();
    return safe.toLower();
}

QStringList PagePropertiesDatas::keywordsNoLang() const
{
    return splitKeywords(mKeywordsNoLang);
}

QStringList PagePropertiesDatas::keywordsLang(const QString &lang) const
{
    return splitKeywords(mKeywordsLang.toPlainText(lang));
}

QStringList PagePropertiesDatas::searchKeywords(const QString &lang) const
{
    QStringList keywords;
    // A keyword present in both lists comes out twice, as duplicates are not removed.
    const QStringList parts = keywordsNoLang() + keywordsLang(lang);
    for (const QString &part : parts) {
        const QString keyword = part.trimmed();
        // A part made of spaces survives the split, so the blank test has to come after the trim.
        if (!keyword.isEmpty())
            keywords << keyword;
    }
    return keywords;
}

void PagePropertiesDatas::writeBackgroundRepeatCss(CssBlock *block) const
{
    // Repeating both ways is the initial value in CSS, so no property is needed for it.
    if (!block || (mRepeatBgHorz && mRepeatBgVert))
        return;
    QString repeat = QStringLiteral("no-repeat");
    if (mRepeatBgHorz)
        repeat = QStringLiteral("repeat-x");
    else if (mRepeatBgVert)
        repeat = QStringLiteral("repeat-y");
    block->setProperty(QStringLiteral("background-repeat"), repeat);
}

void PagePropertiesDatas::updateImageUsages(SExplorerImagePage *explorer)
{
    // Cleared before the tests, so that a picture removed or no longer found leaves no earlier
    // usage behind.
    mImgBgUsage.clear();
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    if (!project || mImgBg.isUuidResEmpty() || !project->resourcesHandler()->findFile(mImgBg.uuidRes()))
        return;
    mImgBgUsage.setSrc(mImgBg.uuidRes());
}

QString PagePropertiesDatas::phpPrologue(ComponentGenerationContext *context,
                                         const PageFileLocation &location) const
{
    // Outside a publication, a preview for instance, the page gets no access code even when its
    // access is restricted.
    if (!context || !context->syncContext() || !context->syncContext()->isPublication() ||
        !mRestrictedAccess.isEnabled())
        return QString();
    // The prefix leads from the page's folder back to the site root; it serves both the page infos
    // and the path of the required script.
    const QString prefix = context->relativeRootPrefix();
    QVariantMap infos;
    infos.insert(QStringLiteral("php"), location.fileName());
    infos.insert(QStringLiteral("basename"), location.baseName());
    infos.insert(QStringLiteral("trvo_base_res"), prefix);
    infos.insert(QStringLiteral("lang"), context->langContext().lang());
    QVariantMap pageInfos;
    pageInfos.insert(QStringLiteral("name_infos"), infos);
    // The variables are set before the require, so the common script can already read them. PHP
    // swallows the line break right after the closing tag, so this block prints nothing ahead of
    // the access header that follows.
    return QStringLiteral("<?php \n") + QStringLiteral("$zq_page_infos = ") +
           PhpCodeHelpers::formatPhpMap(pageInfos) + QStringLiteral(";\n") +
           QStringLiteral("$zq_page_current_absolute_path = __DIR__.'/';\n") +
           QStringLiteral("require_once(__DIR__.'/") + prefix + QStringLiteral("trvo_res/") +
           QStringLiteral("standard/php/zqCommonPhpPage.php") + QStringLiteral("');\n") +
           QStringLiteral("?>\n") + mRestrictedAccess.phpAccessHeader(context);
}

void PagePropertiesDatas::sync()
{
    BasePagePropertiesDatas::sync();
    SContext &c = context();
    c.syncName(QStringLiteral("custom_page_name"), mCustomPageName);
    c.sync(QStringLiteral("b_custom_page_name_lang_dependant"), mCustomPageNameLangDependant);
    c.sync(QStringLiteral("template_uuids"), mTemplateUuids);
    c.sync(QStringLiteral("page_extension"), mPageExtension);
    c.sync(QStringLiteral("seo_ignore_by_search_engine"), mSeoIgnoreBySearchEngine);
    c.sync(QStringLiteral("seo_no_follow_links"), mSeoNoFollowLinks);
    c.sync(QStringLiteral("under_construction"), mUnderConstruction);
    c.sync(QStringLiteral("restricted_access"), mRestrictedAccess);
    c.sync(QStringLiteral("color_bg"), mColorBg);
    c.sync(QStringLiteral("img_bg"), mImgBg);
    c.sync(QStringLiteral("img_bg_usage"), mImgBgUsage);
    c.sync(QStringLiteral("repeat_bg_horz"), mRepeatBgHorz);
    c.sync(QStringLiteral("repeat_bg_vert"), mRepeatBgVert);
    c.sync(QStringLiteral("txt_MetaTitle"), mTxtMetaTitle);
    c.sync(QStringLiteral("txt_MetaDescription"), mTxtMetaDescription);
    c.sync(QStringLiteral("txt_CustomName"), mTxtCustomName);
    // The limit applies to the texts just read, so it must come after their sync; writing leaves
    // them as they are.
    if (c.isReading())
        mTxtCustomName.limitToNameLength(c);
    c.sync(QStringLiteral("keywords_lang"), mKeywordsLang);
    c.sync(QStringLiteral("keywords_nolang"), mKeywordsNoLang);
}
