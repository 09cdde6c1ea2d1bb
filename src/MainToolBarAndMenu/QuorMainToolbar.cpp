/*
 * Builds the tool bar and runs what its buttons start. Preview, publication and the QR panel meet
 * in runGeneration(), which saves the page, runs the job dialog and then follows up according to
 * the generation type. The preview server, the popups and the tray icon are made when first needed
 * and held in QPointers, which turn null when the object is deleted. publicationType() steers both
 * publishing and visiting, and type 0 leads to the publication settings instead. Closing the
 * project stops the server but keeps the object, so the next preview starts it again.
 */
#include "QuorMainToolbar.h"

#include "CoreApplicationUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "FileUtils.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/MainWindow.h"
#include "HTMLUtils.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/PopupPanelQrCode.h"
#include "LogRecord.h"
#include "MainToolBarAndMenu/CurrentPageAddress.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/PopupPanelExtComponents.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "MainToolBarAndMenu/ZoomWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "WebSynchronization/InfoProcessingWebSynchro.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QToolButton>

QuorMainToolbar::QuorMainToolbar(MainWindow *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setFixedHeight(62);
    setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(10);
    // QMainWindow saves and restores tool bar positions by object name, so a new name would no
    // longer match a saved layout.
    setObjectName(QStringLiteral("main_toolbar"));
#ifdef Q_OS_MACOS
    // The parent may be null, so it is tested here and again where the preview action is added to
    // the window.
    if (parent)
        parent->setUnifiedTitleAndToolBarOnMac(true);
#endif

    auto *logoContainer = new QWidget(this);
    logoContainer->setFixedWidth(64);
    auto *logoLayout = new QHBoxLayout(logoContainer);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    mLogoButton = new ButtonTvo(logoContainer, 4);
    mLogoButton->setFixedSize(74, 50);
    mLogoButton->setIconSize(QSize(40, 40));
    EditorUiStyle::styleToolbarButton(mLogoButton, QStringLiteral(":/main_toolbar/trvo_logo.svg"));
    mLogoButton->setToolTip(tr("Open projects dialog"));
    connect(mLogoButton, &QAbstractButton::clicked, this, &QuorMainToolbar::onClickLogo);
    logoLayout->addStretch();
    logoLayout->addWidget(mLogoButton);
    logoLayout->addStretch();
    addWidget(logoContainer);
    addVerticalSeparator();

    mTitleWidget = new TitleCurrentPageWidget(this);
    addWidget(mTitleWidget);
    mLanguageSelector = new LanguageSelectorWidget(this);
    addWidget(mLanguageSelector);
    mZoomWidget = new ZoomWidget(this);
    addWidget(mZoomWidget);
    addSpacer();

    // A kind the class registry does not create yet has no button.
    for (const char *className : {"DataItemSmartText", "DataItemImage", "DataItemColor", "DataItemIconFa"}) {
        DraggableButtonComponent *button =
            DraggableButtonComponent::forClass(this, QString::fromLatin1(className), 1);
        if (!button)
            continue;
        // The target is a static function, so no receiver is given and the connection lasts as
        // long as the button.
        connect(button, &DraggableButton::dataClicked, &QuorMainToolbar::addNewComponentThroughClick);
        mQuickAddButtons << button;
        addWidget(button);
        addVerticalSeparator();
    }

    mPaletteButton =
        addToolbarButton(1, QStringLiteral(":/components/arrow_choice.png"), tr("Add components"));
    connect(mPaletteButton, &QAbstractButton::clicked, this, &QuorMainToolbar::openExtentedComponents);
    addSpacer();

    mSettingsButton = addToolbarButton(1, QStringLiteral(":/main_toolbar/settings_website.png"),
                                       SettingsProjectDialog::dialogTitle());
    // openProjectSettings() is overloaded, and qOverload picks the version without parameters; the
    // bool that clicked() carries is dropped.
    connect(mSettingsButton, &QAbstractButton::clicked, this,
            qOverload<>(&QuorMainToolbar::openProjectSettings));
    mScreenSelector = new ScreenRespWidget(this);
    addWidget(mScreenSelector);

    // An action's shortcut answers only while the action sits on a widget, hence this button
    // without icon or text. The window gets the very same action, not a second one with the same
    // keys, so the shortcut does not become ambiguous.
    auto *shortcutCarrier = new QToolButton(this);
    mPreviewAction = new QAction(this);
    mPreviewAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_R));
    shortcutCarrier->setDefaultAction(mPreviewAction);
    connect(mPreviewAction, &QAction::triggered, this, &QuorMainToolbar::previewWebsite);
    addWidget(shortcutCarrier);
    // Also on the window: a narrow window moves the carrier into the tool
    // bar's extension menu, where its shortcut would not answer.
    if (parent)
        parent->addAction(mPreviewAction);

    mPreviewButton = addToolbarButton(1, QStringLiteral(":/main_toolbar/preview.png"), tr("Preview"));
    mPreviewButton->setText(tr("Preview label"));
    mPreviewButton->setMaximumWidth(1000);
    connect(mPreviewButton, &QAbstractButton::clicked, this, &QuorMainToolbar::previewWebsite);
    addVerticalSeparator();
    mPublishButton = addToolbarButton(1, QStringLiteral(":/main_toolbar/publish.png"), tr("Publish"));
    mPublishButton->setText(tr("Publish label"));
    mPublishButton->setMaximumWidth(1000);
    connect(mPublishButton, &QAbstractButton::clicked, this, &QuorMainToolbar::publishSite);
    addVerticalSeparator();
    mVisitButton =
        addToolbarButton(1, QStringLiteral(":/main_toolbar/visit_website.svg"), tr("Tooltip Visit WebSit"));
    mVisitButton->setText(tr("Visit WebSit label"));
    mVisitButton->setMaximumWidth(1000);
    connect(mVisitButton, &QAbstractButton::clicked, this, &QuorMainToolbar::visitWebsite);
    addVerticalSeparator();
    mQrButton =
        addToolbarButton(1, QStringLiteral(":/main_toolbar/qrcode.png"), tr("Test your site on mobile"));
    connect(mQrButton, &QAbstractButton::clicked, this, &QuorMainToolbar::openQrCodes);

    // Transparent for the mouse, so that a click on the gap reaches the bar itself.
    auto *endGap = new QWidget(this);
    endGap->setFixedSize(6, 20);
    endGap->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(endGap);

    // findChildren() searches the whole tree below the bar, so tool buttons nested in the widgets
    // added above are reached too. The loop has to come after the last addWidget(), or later
    // buttons would be missed. The shortcut carrier has no icon and keeps its style.
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (!button->icon().isNull())
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

    // Everything but the logo and the zoom acts on the open project.
    for (QWidget *entry :
         std::initializer_list<QWidget *>{mLanguageSelector, mPaletteButton, mSettingsButton, mScreenSelector,
                                          mPreviewButton, mPublishButton, mVisitButton, mQrButton})
        ProjectProxyGlobal::enableWhileProjectOpen(entry);
    // These buttons are as many as the registry could create, possibly none, so they are walked
    // through their own list.
    for (DraggableButtonComponent *button : mQuickAddButtons)
        ProjectProxyGlobal::enableWhileProjectOpen(button);
    // Disabling the Preview button does not stop Ctrl+R, which belongs to the action; the action
    // has to be disabled as well.
    ProjectProxyGlobal::enableWhileProjectOpen(mPreviewAction);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &QuorMainToolbar::onProjectClose);
}

void QuorMainToolbar::onProjectClose()
{
    if (mPalettePopup)
        mPalettePopup->hide();
    if (mQrPopup)
        mQrPopup->hide();
    // The closed project's site is no longer served, on the local network
    // least of all: the next project's preview starts on the loopback address.
    if (mPreviewServer) {
        mPreviewServer->stopServer();
        mPreviewServer->setLanAccessEnabled(false);
    }
}

// The button's place on the bar is given by the moment of the call, since addWidget() appends. The
// caller may still change its text and width afterwards.
ButtonTvo *QuorMainToolbar::addToolbarButton(int kind, const QString &icon, const QString &toolTip)
{
    auto *button = new ButtonTvo(this, kind);
    EditorUiStyle::styleToolbarButton(button, icon);
    button->setToolTip(toolTip);
    addWidget(button);
    return button;
}

void QuorMainToolbar::addSpacer()
{
    auto *spacer = new QWidget(this);
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Two of these spacers flank the component buttons and share the spare width, which keeps that
    // group between the left and right parts of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);
}

void QuorMainToolbar::addVerticalSeparator()
{
    addWidget(EditorUiStyle::separator(this, 1));
}

void QuorMainToolbar::paintEvent(QPaintEvent *event)
{
    // QToolBar::paintEvent() is not called, so the style draws no background of its own; the child
    // widgets paint themselves on top of this fill.
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), EditorUiStyle::color(1));
}

void QuorMainToolbar::addNewComponentThroughClick(const QByteArray &xml)
{
    // The function is static and has no bar to ask, so the scene is looked up at the moment of the
    // click.
    if (Scene *scene = GuiObjectHandler::instance()->editorScene())
        scene->addComponentFromClick(xml);
}

void QuorMainToolbar::onClickLogo()
{
    // Listeners hear of the dialog before exec() blocks, and the page is saved before another
    // project can be chosen in it.
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    ManagerCurrentPage::instance()->saveCurrentPage();
    ProjectManagerDialog dialog(GuiObjectHandler::instance()->mainWindow());
    dialog.exec();
}

void QuorMainToolbar::openExtentedComponents()
{
    // The button works as a toggle. It relies on the popup being deleted after it hides, which
    // clears the QPointer; a popup kept alive would make the next click hide it again instead of
    // opening a new one.
    if (mPalettePopup) {
        mPalettePopup->hide();
        return;
    }
    mPalettePopup = new PopupPanelExtComponents(this);
    mPalettePopup->show();
}

void QuorMainToolbar::openProjectSettings()
{
    openProjectSettings(QString());
}

void QuorMainToolbar::openProjectSettings(const QString &key)
{
    SettingsProjectDialog::execOnSheet(GuiObjectHandler::instance()->mainWindow(), key);
}

void QuorMainToolbar::previewWebsite()
{
    runGeneration(1, true);
}

int QuorMainToolbar::publicationType()
{
    Project *project = ProjectProxyGlobal::currentProject();
    // -1 keeps the case without a project apart from type 0, for which the callers open the
    // settings.
    return project ? project->projectData().publicationSettings().typePublication() : -1;
}

void QuorMainToolbar::publishSite()
{
    // Publication types are one below the generation types they start: 1 runs generation 2 (FTP)
    // and 2 runs generation 3 (local folder). Type 0 has no job and opens the settings; -1, no
    // project, falls to the default and does nothing.
    switch (publicationType()) {
    case 0:
        openProjectSettings(PublicationSettingsProjectSheet::shortcut());
        break;
    case 1:
        runGeneration(2, true);
        break;
    case 2:
        runGeneration(3, true);
        break;
    default:
        break;
    }
}

void QuorMainToolbar::visitWebsite()
{
    const int type = publicationType();
    if (type < 0)
        return;
    if (type == 0) {
        openProjectSettings(PublicationSettingsProjectSheet::shortcut());
        return;
    }
    // Types 1 and 2 both come here and use the public site address; an empty result means there is
    // no page to open.
    const QString address = CurrentPageAddress::onSite(CurrentPageAddress::publicSiteAddress(), 2);
    if (!address.isEmpty())
        openInBrowser(address);
}

// Runs a preview job without opening the browser, since the panel takes its place. While the
// server runs no new job is started, so the pages served are those of the last preview.
void QuorMainToolbar::openQrCodes()
{
    // A server stopped with the project it served is as good as none.
    if (!mPreviewServer || !mPreviewServer->isRunning())
        runGeneration(1, false);
    // Same toggle as the palette, tested only after the job above, whose modal dialog may have
    // changed what is on screen.
    if (mQrPopup) {
        mQrPopup->hide();
        return;
    }
    mQrPopup = new PopupPanelQrCode(this, mPreviewServer);
    mQrPopup->show();
}

// Returns false at the first stage that fails: no project, a local folder that cannot be written,
// a job dialog ending with 0, or a preview server that does not start. A browser that fails to
// open is reported by openInBrowser() and does not change the result.
bool QuorMainToolbar::runGeneration(int generationType, bool openBrowser)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return false;
    // Saved before the job starts, so that the job works on the page as it stands in the editor.
    ManagerCurrentPage::instance()->saveCurrentPage();
    // Checked before the job, so that a folder without writing rights is reported with its reason
    // and no generation is run for nothing.
    if (generationType == 3) {
        const QString folder =
            project->projectData().publicationSettings().localSettings().generationFolder();
        QString error;
        if (!FileUtils::checkWritingRightInFolder(folder, QString(), &error)) {
            MessageBoxKalve::warning(this, QString(),
                                     tr("Error with local publication") + QLatin1Char('\n') + error,
                                     QMessageBox::Ok, QMessageBox::NoButton);
            return false;
        }
    }
    InfoProcessingWebSynchro infos;
    infos.flag = false;
    infos.generationType = generationType;
    WebSynchroWorkerDialog dialog(GuiObjectHandler::instance()->mainWindow());
    dialog.setInfos(infos);
    // 0 is QDialog::Rejected: a job that was cancelled or did not succeed is neither served nor
    // announced.
    if (dialog.exec() == 0)
        return false;

    // Stays empty unless a branch fills it. Type 3 does not, so a local publication opens no
    // browser even when openBrowser is true.
    QString address;
    if (generationType == 1) {
        QString error;
        if (!ensurePreviewServer(project->generationFolderPath(1), &error)) {
            // Without a server the address leads nowhere: no browser.
            MessageBoxKalve::warning(this, QString(), error, QMessageBox::Ok, QMessageBox::NoButton);
            return false;
        }
        address = CurrentPageAddress::onSite(mPreviewServer->serverUrl(), 1);
    } else if (generationType == 2) {
        // An empty site address only drops the last line of the notice. The dialog is a local
        // variable, so its file counts can still be read after exec().
        const QString site = CurrentPageAddress::publicSiteAddress();
        address = CurrentPageAddress::onSite(site, 2);
        const QString text = ftpPublicationText(dialog.sentFiles(), dialog.removedFiles(), site);
        showPublicationNotice(text, text);
    } else if (generationType == 3) {
        const QString folder =
            project->projectData().publicationSettings().localSettings().generationFolder();
        const QString text = tr("Website was published on your local folder");
        // Only the message box names the folder, tidied for reading: on Windows C:/site/../out is
        // shown as C:\out.
        showPublicationNotice(text,
                              text + QLatin1Char('\n') + QDir::toNativeSeparators(QDir::cleanPath(folder)));
    }
    if (openBrowser && !address.isEmpty())
        openInBrowser(address);
    return true;
}

void QuorMainToolbar::showPublicationNotice(const QString &trayText, const QString &boxText)
{
    const QString title = CoreApplicationUtils::applicationName();
    // Many desktops have no notification area: the notice would go unseen.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        MessageBoxKalve::information(this, title, boxText);
        return;
    }
    // One icon serves all later notices. It must be visible before showMessage(), which does
    // nothing for a hidden icon.
    if (!mTrayIcon)
        mTrayIcon = new QSystemTrayIcon(this);
    mTrayIcon->setVisible(true);
    // In milliseconds, so ten seconds; the system may treat it as a hint and show the message for
    // another time.
    const int duration = 10000;
    mTrayIcon->showMessage(title, trayText, QSystemTrayIcon::Information, duration);
    LOG_RECORD(LogRecord::Trace) << title << ": " << trayText << " (" << duration << " ms)";
}

QString QuorMainToolbar::ftpPublicationText(int sentFiles, int removedFiles, const QString &siteAddress)
{
    // The count passed to tr() replaces %n and picks the plural form of the language. With 3 files
    // sent, 1 removed and no address, the untranslated text has two lines, the second being "3
    // file(s) sent, 1 file(s) removed from the server".
    QStringList lines{tr("Website was published on your server"),
                      tr("%n file(s) sent", nullptr, sentFiles) + QStringLiteral(", ") +
                          tr("%n file(s) removed from the server", nullptr, removedFiles)};
    if (!siteAddress.isEmpty())
        lines << tr("Your site: %1").arg(siteAddress);
    return lines.join(QLatin1Char('\n'));
}

bool QuorMainToolbar::ensurePreviewServer(const QString &folder, QString *error)
{
    if (!mPreviewServer)
        mPreviewServer = new MiniHttpServer(this);
    // The same folder is not enough: onProjectClose() stops the server but keeps the object, and
    // reopening that project can bring the same path again.
    if (mPreviewServer->lastPath() == folder && mPreviewServer->isRunning())
        return true;
    return mPreviewServer->startServer(folder, error);
}

void QuorMainToolbar::openInBrowser(const QString &address)
{
    // index.html is opened as index.html? followed by the identifier. The address must come
    // without a query of its own, because a second question mark would be read as part of that
    // first query.
    const QString withIdentifier = address + QLatin1Char('?') + HTMLUtils::generateUUID();
    QString problem;
    if (!BrowserLauncher::isWebAddress(QUrl(withIdentifier, QUrl::StrictMode)))
        problem = tr("The address %1 is not a web address (http or https): it is not opened.");
    else if (!mBrowserLauncher.launchBrowser(withIdentifier))
        problem = tr("The browser could not be opened on %1.");
    // Both messages still hold %1, filled here with the address as it was given, without the
    // identifier. The check on the address comes before the launch, so a refused one never reaches
    // the launcher.
    if (!problem.isEmpty())
        MessageBoxKalve::warning(this, QString(), problem.arg(address), QMessageBox::Ok,
                                 QMessageBox::NoButton);
}
