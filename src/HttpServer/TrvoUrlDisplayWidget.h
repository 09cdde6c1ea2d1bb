#pragma once

#include "HttpServer/MiniHttpServer.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QrCodeDisplayWidget;

// One address of the page being edited with its QR code: the page in the
// local preview, for a phone of the same network, or the page on the
// published site.
class TrvoUrlDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Preview = 1, Internet = 2 };

    // The server may be null; it is not owned.
    TrvoUrlDisplayWidget(QWidget *parent, Kind kind, MiniHttpServer *server);

    // Computes the address of the current page and shows it with its code,
    // or the reason why there is none.
    void refresh();

    Kind kind() const { return mKind; }
    // The address the code holds; empty when no code is shown.
    QString address() const { return mAddress; }
    QrCodeDisplayWidget *qrCode() const { return mQrCode; }
    QLabel *addressLabel() const { return mAddressLabel; }

private:
    void showAddress(const QString &address);
    void showNoCode(const QString &reason);

    QrCodeDisplayWidget *mQrCode;
    QPointer<MiniHttpServer> mServer;
    Kind mKind;
    QLabel *mAddressLabel;
    QString mAddress;
};
