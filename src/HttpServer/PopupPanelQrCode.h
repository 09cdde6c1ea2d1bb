#pragma once

#include "PopupMenu.h"

#include "HttpServer/MiniHttpServer.h"

#include <QPointer>

class QCheckBox;
class TrvoUrlDisplayWidget;

// The mobile-test popup of the main tool bar: the QR code of the page being
// edited in the local preview and, for a site published to a server, on the
// Internet. The preview is reachable from a phone only once the user opens
// it to the local network here, which restarts the server on every
// interface. The addresses are computed each time the popup shows.
class PopupPanelQrCode : public PopupMenu
{
    Q_OBJECT
public:
    // The server may be null; it is not owned. Deletes itself when it closes.
    PopupPanelQrCode(QWidget *parent, MiniHttpServer *server);

    TrvoUrlDisplayWidget *previewWidget() const { return mPreviewWidget; }
    TrvoUrlDisplayWidget *internetWidget() const { return mInternetWidget; }
    QCheckBox *lanAccessCheckBox() const { return mLanAccess; }

protected:
    void initializeContent() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onLanAccessToggled(bool enabled);

private:
    void refreshAddresses();

    QPointer<MiniHttpServer> mServer;
    QCheckBox *mLanAccess = nullptr;
    TrvoUrlDisplayWidget *mPreviewWidget = nullptr;
    TrvoUrlDisplayWidget *mInternetWidget = nullptr;
};
