#pragma once

#include "BrowserLauncher.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/PopupPanelQrCode.h"
#include "MainToolBarAndMenu/PopupPanelExtComponents.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QToolBar>

class ButtonTvo;
class DraggableButtonComponent;
class LanguageSelectorWidget;
class MainWindow;
class QAction;
class ScreenRespWidget;
class TitleCurrentPageWidget;
class ZoomWidget;

// The tool bar across the top of the main window: the logo (project
// manager), the page title, the language and zoom choosers, four quick-add
// component buttons and the components palette, the project settings, the
// screen chooser, and Preview (also Ctrl+R), Publish, Visit website and the
// mobile test (QR codes); but for the logo and the zoom, all of them are
// disabled while no project is open. It runs the preview and publication
// jobs, serves the preview (MiniHttpServer, created on the first preview and
// kept; stopped when the project closes) and opens the browser on the
// result. Owns its widgets, popups, server and tray icon as Qt children.
class QuorMainToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit QuorMainToolbar(MainWindow *parent);

    // Adds the serialized components to the page shown, as a click on a
    // palette button does; nothing without an editing view.
    static void addNewComponentThroughClick(const QByteArray &xml);

    MiniHttpServer *previewServer() const { return mPreviewServer; }
    PopupPanelExtComponents *palettePopup() const { return mPalettePopup; }
    PopupPanelQrCode *qrPopup() const { return mQrPopup; }
    QSystemTrayIcon *trayIcon() const { return mTrayIcon; }
    ZoomWidget *zoomWidget() const { return mZoomWidget; }
    TitleCurrentPageWidget *titleWidget() const { return mTitleWidget; }
    LanguageSelectorWidget *languageSelector() const { return mLanguageSelector; }
    ScreenRespWidget *screenSelector() const { return mScreenSelector; }
    QList<DraggableButtonComponent *> quickAddButtons() const { return mQuickAddButtons; }
    ButtonTvo *logoButton() const { return mLogoButton; }
    ButtonTvo *paletteButton() const { return mPaletteButton; }
    ButtonTvo *settingsButton() const { return mSettingsButton; }
    ButtonTvo *previewButton() const { return mPreviewButton; }
    ButtonTvo *publishButton() const { return mPublishButton; }
    ButtonTvo *visitButton() const { return mVisitButton; }
    ButtonTvo *qrButton() const { return mQrButton; }
    QAction *previewAction() const { return mPreviewAction; }

public slots:
    void onClickLogo();
    void openExtentedComponents();
    void openProjectSettings();
    // On the sheet of that key; an empty key opens the first sheet.
    void openProjectSettings(const QString &key);
    void previewWebsite();
    void publishSite();
    void visitWebsite();
    void openQrCodes();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    // Hides the popups and stops serving the closed project's preview.
    void onProjectClose();

private:
    // Saves the page, runs the job of the generation type (1 preview, 2 FTP,
    // 3 local folder), then serves the preview, opens the published page or
    // shows the local-publication notice. False when the job did not
    // succeed or the preview could not be served.
    bool runGeneration(int generationType, bool openBrowser);
    // Tells that a publication ended: a tray message, or a message box (with
    // its details) where the system has no tray.
    void showPublicationNotice(const QString &trayText, const QString &boxText);
    // What an FTP publication did and where the site is.
    static QString ftpPublicationText(int sentFiles, int removedFiles, const QString &siteAddress);
    // Serves the folder, unless the server already serves it; false with
    // the reason when it could not start.
    bool ensurePreviewServer(const QString &folder, QString *error);
    // Opens the address followed by "?" and a fresh identifier (so that the
    // browser does not show a cached page); a refused address is reported.
    void openInBrowser(const QString &address);
    // The publication type of the open project; -1 without a project.
    static int publicationType();
    ButtonTvo *addToolbarButton(int kind, const QString &icon, const QString &toolTip);
    void addSpacer();
    void addVerticalSeparator();

    QPointer<PopupPanelExtComponents> mPalettePopup;
    QPointer<PopupPanelQrCode> mQrPopup;
    LanguageSelectorWidget *mLanguageSelector = nullptr;
    ScreenRespWidget *mScreenSelector = nullptr;
    ZoomWidget *mZoomWidget = nullptr;
    TitleCurrentPageWidget *mTitleWidget = nullptr;
    BrowserLauncher mBrowserLauncher;
    QPointer<MiniHttpServer> mPreviewServer;
    QPointer<QSystemTrayIcon> mTrayIcon;
    QList<DraggableButtonComponent *> mQuickAddButtons;
    ButtonTvo *mLogoButton = nullptr;
    ButtonTvo *mPaletteButton = nullptr;
    ButtonTvo *mSettingsButton = nullptr;
    ButtonTvo *mPreviewButton = nullptr;
    ButtonTvo *mPublishButton = nullptr;
    ButtonTvo *mVisitButton = nullptr;
    ButtonTvo *mQrButton = nullptr;
    QAction *mPreviewAction = nullptr;
};
