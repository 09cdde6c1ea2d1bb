#include "ManagerCurrentPage.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/ProjectData.h"

#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/MainWindow.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "MessageBoxKalve.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SettingsProject/SettingsPageDialog.h"
#include "SettingsProject/SettingsTemplateDialog.h"
#include "SpeedTestAnalyzer.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WidgetUtils.h"

#include <QDialog>

#include <algorithm>

ManagerCurrentPage::ManagerCurrentPage()
{
    ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
    connect(proxy, &ProjectProxyGlobal::pageRemoved, this, &ManagerCurrentPage::onPageRemoved);
    // The project's close writes what the scene holds of the current page,
    // with the edit under way.
    connect(proxy, &ProjectProxyGlobal::aboutToClose, this, &ManagerCurrentPage::handOverSceneChanges);
    connect(proxy, &ProjectProxyGlobal::closed, this, &ManagerCurrentPage::onProjectClose);
    // The scene's changes belong to the language and the screen they were
    // made in: the other screens are derived from that screen, in that
    // language. They are handed over before the editor leaves either.
    connect(LanguageManager::instance(), &LanguageManager::langAboutToChange, this,
            &ManagerCurrentPage::handOverSceneChanges);
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenAboutToChange, this,
            &ManagerCurrentPage::handOverSceneChanges);
}

BasePage *ManagerCurrentPage::currentPage() const
{
    return mCurrentPage;
}

void ManagerCurrentPage::setCurrentPagePointer(BasePage *page)
{
    mCurrentPage = page;
}

void ManagerCurrentPage::setCurrentPage(BasePage *page)
{
    mCurrentPage = page;
    if (!page)
        return;
    const SpeedTestAnalyzer timer;
    Project *project = page->project();
    SExplorerLinksAndAnchors explorer(page);
    for (const QString &code : project->langSettings().activeLanguageCodes())
        explorer.addLangKey(LangKey(code, false));
    explorer.setTemplateLayer(qobject_cast<PageTemplate *>(page) != nullptr);
    for (BasePage *other : project->basePages()) {
        if (other == page || !other->pageData())
            continue;
        explorer.setExploredPageUid(other->uid());
        other->pageData()->exploreLinks(&explorer);
    }

    mLinkingPages.clear();
    mAnchorLinkingPages.clear();
    // Uids whose page no longer exists are skipped.
    for (const QString &uid : explorer.linkingPages()) {
        if (BasePage *linking = project->findBasePage(uid))
            mLinkingPages.append(linking);
    }
    const QMap<QString, QSet<QString>> anchorLinks = explorer.anchorLinkingPages();
    for (auto it = anchorLinks.begin(); it != anchorLinks.end(); ++it) {
        PageList &pages = mAnchorLinkingPages[it.key()];
        for (const QString &uid : it.value()) {
            if (BasePage *linking = project->findBasePage(uid))
                pages.append(linking);
        }
    }
    emit loaded();
}

void ManagerCurrentPage::changeCurrentPage(BasePage *page)
{
    if (!page) {
        LOG_RECORD(LogRecord::Invariant) << "changeCurrentPage(BasePage *page) page==null";
        return;
    }
    emit selectionPageChanged(page->uid());
    PageOpeningContext context;
    context.page = page;
    emit GuiEditorSignalConnector::instance()->requestViewPage(context);
}

BasePage *ManagerCurrentPage::handOverSceneChanges()
{
    WidgetUtils::applyEditUnderWay(GuiObjectHandler::instance()->mainWindow());
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    QPointer<BasePage> page = mCurrentPage;
    if (!scene || !scene->isModified() || !page || !page->pageData())
        return nullptr;
    Project *project = page->project();
    const QString lang = LanguageManager::instance()->currentLang();
    emit currentPageAboutToBeSaved();
    // A listener may have removed the page.
    if (!page)
        return nullptr;

    page->storeSceneState(scene);
    // A paste, a removal or an undo changes the texts of every language a
    // component holds, not only those of the language shown.
    markChangedFullTextLanguages(page);
    ScreenLayoutExtrapolator::extrapolateToWorkScreens(project, page, {lang},
                                                       ScreenRespManager::instance()->current());
    page->setModified();
    if (page == project->masterTemplate() || page == project->masterBottomTemplate()) {
        for (BasePage *sitePage : project->basePagesOfKind(BasePageData::TYPE_PAGE))
            sitePage->setModified();
    }
    markLinkingPagesModified();
    project->setMarkedAsModified();
    return page;
}

void ManagerCurrentPage::saveCurrentPage()
{
    BasePage *page = handOverSceneChanges();
    if (!page)
        return;
    Project *project = page->project();
    QString pageError;
    const bool pageWritten = page->save(&pageError);
    // A page that could not be written keeps its changes pending, in the
    // scene and in the page, which the project's saves then try again.
    if (pageWritten)
        GuiObjectHandler::instance()->editorScene()->markSaved();
    QString pagesError;
    const bool pagesWritten = project->saveModifiedPages(&pagesError);
    if (!pageWritten || !pagesWritten) {
        MessageBoxKalve::warning(GuiObjectHandler::instance()->mainWindow(), QString(),
                                 tr("The page \"%1\" could not be saved.\n%2")
                                     .arg(page->displayName(), pageWritten ? pagesError : pageError));
    }
}

void ManagerCurrentPage::openPageSettings(QWidget *parent)
{
    if (!mCurrentPage || !mCurrentPage->pageData())
        return;
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    BasePageData *document = mCurrentPage->pageData();
    PageResponsiveData *record = mCurrentPage->responsiveData(ScreenRespManager::instance()->current());
    if (auto *pageData = dynamic_cast<PageData *>(document)) {
        SettingsPageDialog dialog(parent, pageData->properties(), *record, *pageData);
        if (dialog.exec() == QDialog::Accepted) {
            Project *project = mCurrentPage->project();
            project->projectData().renewSitemapSyncKey();
            project->setMarkedAsModified();
            // Keywords and file names of any language may have changed: the
            // site search indexes the page again in every language.
            for (const QString &lang : project->projectData().langSettings().activeLanguageCodes())
                mCurrentPage->markFullTextLanguage(lang);
            applyPageSettings(*record);
        }
    }
    if (auto *templateData = dynamic_cast<PageTemplateData *>(document)) {
        SettingsTemplateDialog dialog(parent, templateData->properties(), *record);
        if (dialog.exec() == QDialog::Accepted)
            applyPageSettings(*record);
    }
}

void ManagerCurrentPage::applyPageSettings(const PageResponsiveData &record)
{
    // The editing scene holds the change until the page is saved; without
    // one the page itself is marked modified, so that the project's next
    // save writes it.
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene) {
        if (mCurrentPage)
            mCurrentPage->setModified();
        return;
    }
    // A new height goes through the page's bar as a drag would: the scene
    // takes it (and writes it back when the page is saved), the components
    // anchored to the bottom follow and the change is one undo step. An
    // unchanged height makes no step.
    if (record.pageHeight() != scene->pageSize().height()) {
        PageHeightLimiterItem *limiter = scene->pageHeightLimiter();
        limiter->beginHeightChange();
        limiter->setY(scene->mapFromPage(QPointF(0, record.pageHeight())).y());
        limiter->commitHeight(false);
    }
    scene->updateSceneRect();
    scene->updatePageBrush();
    scene->setFlagModified(true);
}

QList<BasePage *> ManagerCurrentPage::linkingPages() const
{
    return livePages(mLinkingPages);
}

QList<BasePage *> ManagerCurrentPage::pagesLinkingToAnchor(const QString &anchorUid) const
{
    return livePages(mAnchorLinkingPages.value(anchorUid));
}

void ManagerCurrentPage::markLinkingPagesModified()
{
    for (BasePage *page : linkingPages())
        page->setModified();
}

void ManagerCurrentPage::markAnchorLinkingPagesModified(const QString &anchorUid)
{
    for (BasePage *page : pagesLinkingToAnchor(anchorUid))
        page->setModified();
}

void ManagerCurrentPage::onPageRemoved(QString id)
{
    // The removed page's object lives on until the event loop deletes it:
    // it leaves the lists now, so that nothing marks or writes it.
    const auto removed = [&id](const QPointer<BasePage> &page) {
        return !page || page->uid() == id;
    };
    mLinkingPages.erase(std::remove_if(mLinkingPages.begin(), mLinkingPages.end(), removed),
                        mLinkingPages.end());
    for (PageList &pages : mAnchorLinkingPages)
        pages.erase(std::remove_if(pages.begin(), pages.end(), removed), pages.end());
    if (mCurrentPage && mCurrentPage->uid() == id)
        setCurrentPage(nullptr);
}

void ManagerCurrentPage::onProjectClose()
{
    setCurrentPage(nullptr);
    mLinkingPages.clear();
    mAnchorLinkingPages.clear();
}

QList<BasePage *> ManagerCurrentPage::livePages(const PageList &pages)
{
    QList<BasePage *> live;
    for (const QPointer<BasePage> &page : pages) {
        if (page)
            live.append(page);
    }
    return live;
}
