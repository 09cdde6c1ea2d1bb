#pragma once

#include "Singleton.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class BasePage;
class PageResponsiveData;
class QWidget;

// Knows which page or template layer is being edited (the current page),
// which other pages link to it and which pages link to each of its anchors.
// Makes a page current, asks the editor to show another page, saves the
// current page with the pages that depend on it and opens its settings.
// Holds the pages by guarded pointer (the project owns them); a page
// removed from the project leaves the lists, which empty when the project
// closes. Not persisted; GUI thread only.
class ManagerCurrentPage : public QObject, public Singleton<ManagerCurrentPage>
{
    Q_OBJECT
public:
    ManagerCurrentPage();

    BasePage *currentPage() const;
    // Makes the page current and finds the pages linking to it and to its
    // anchors, then emits loaded(). Null only clears the current page: no
    // signal, the lists keep their content.
    void setCurrentPage(BasePage *page);
    // Sets the current page alone: no search, no signal.
    void setCurrentPagePointer(BasePage *page);
    // Asks the editor to show the page; the editor makes it current.
    void changeCurrentPage(BasePage *page);
    // Runs the settings dialog of the current page (nothing without one).
    void openPageSettings(QWidget *parent);

    QList<BasePage *> linkingPages() const;
    // Empty when no page links to the anchor.
    QList<BasePage *> pagesLinkingToAnchor(const QString &anchorUid) const;
    void markLinkingPagesModified();
    void markAnchorLinkingPagesModified(const QString &anchorUid);

signals:
    void loaded();
    void backgroundPropertiesChanged();
    void currentPageTemplateChanged();
    void currentPageAboutToBeSaved();
    void selectionPageChanged(QString id_page);
    void pageTemplateChanged();

public slots:
    // Writes the current page when the editing scene holds unsaved changes
    // (the edit under way in a field of the window included), with what
    // depends on it: its layout on the other work screens, the pages using
    // it when it is a master template, the pages linking to it. The scene
    // stays modified when the page cannot be written, and the user is told
    // why.
    void saveCurrentPage();
    // Applies the edit under way in a field of the main window or of a
    // window it owns (a popup, the text editing tool window), then hands
    // the scene's unsaved changes to the current page without writing: the
    // page and what depends on it are marked modified, for the project's
    // next save, the changes under the current language and screen. Also
    // run before the editor's language or screen changes. The page, or null
    // when the scene held no change.
    BasePage *handOverSceneChanges();

private slots:
    void onPageRemoved(QString id);
    void onProjectClose();

private:
    using PageList = QList<QPointer<BasePage>>;

    // The editor shows the page's new settings, which are written with it;
    // record is the page's record for the current screen.
    void applyPageSettings(const PageResponsiveData &record);
    static QList<BasePage *> livePages(const PageList &pages);

    QPointer<BasePage> mCurrentPage;
    PageList mLinkingPages;
    QMap<QString, PageList> mAnchorLinkingPages;
};
