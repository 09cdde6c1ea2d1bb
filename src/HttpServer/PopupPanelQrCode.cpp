/*
 * Builds a popup that puts a local network switch above one or two address widgets, and keeps them
 * in step with the preview server. Showing the popup recomputes every address it holds. Toggling
 * the switch passes the choice to the server, which restarts if it is running, and then refreshes
 * the preview widget alone, as the Internet address does not depend on it.
 */
#include "PopupPanelQrCode.h"

#include "DrawUtils.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/TrvoUrlDisplayWidget.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

PopupPanelQrCode::PopupPanelQrCode(QWidget *parent, MiniHttpServer *server)
    : PopupMenu(parent, true), mServer(server)
{}

void PopupPanelQrCode::initializeContent()
{
    auto *layout = new QVBoxLayout();
    layout->setSpacing(12);
    layout->setContentsMargins(15, 15, 15, 15);
    mainLayout()->addLayout(layout);
    setFixedWidth(500);
    setMinimumHeight(300);

    auto *title = new QLabel(tr("Scan QRcode in order to test url in your mobile"), this);
    DrawUtils::setWidgetTextPixelSize(title, 13);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);

    mLanAccess = new QCheckBox(tr("Open the preview to the devices of my local network"), this);
    // Set before the signal is connected, so that showing the server's current state does not
    // itself call the slot.
    mLanAccess->setChecked(mServer && mServer->isLanAccessEnabled());
    mLanAccess->setEnabled(mServer != nullptr);
    connect(mLanAccess, &QCheckBox::toggled, this, &PopupPanelQrCode::onLanAccessToggled);
    layout->addWidget(mLanAccess);

    mPreviewWidget = new TrvoUrlDisplayWidget(this, TrvoUrlDisplayWidget::Kind::Preview, mServer);
    layout->addWidget(mPreviewWidget);
    Project *project = ProjectProxyGlobal::currentProject();
    // For other publication types mInternetWidget stays null, which refreshAddresses allows for.
    if (project && project->projectData().publicationSettings().typePublication() == 1) {
        mInternetWidget = new TrvoUrlDisplayWidget(this, TrvoUrlDisplayWidget::Kind::Internet, mServer);
        layout->addWidget(mInternetWidget);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &PopupPanelQrCode::hide);
    mainLayout()->addWidget(buttons);
}

void PopupPanelQrCode::showEvent(QShowEvent *event)
{
    PopupMenu::showEvent(event);
    refreshAddresses();
}

void PopupPanelQrCode::refreshAddresses()
{
    if (mPreviewWidget)
        mPreviewWidget->refresh();
    if (mInternetWidget)
        mInternetWidget->refresh();
}

void PopupPanelQrCode::onLanAccessToggled(bool enabled)
{
    // The guarded pointer turns null when the server is deleted, even while the popup is open.
    if (!mServer)
        return;
    QString error;
    // On failure the server is left stopped but keeps the new setting, so the box still agrees
    // with it; the refresh below then replaces the code with a notice.
    if (!mServer->setLanAccessEnabled(enabled, &error))
        MessageBoxKalve::warning(this, QString(), error, QMessageBox::Ok, QMessageBox::NoButton);
    if (mPreviewWidget)
        mPreviewWidget->refresh();
}
