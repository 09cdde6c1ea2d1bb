/*
 * Shows one address as a QR code with its text below, or a notice saying why there is none. Each
 * call of refresh works the address out again from the publication settings or the server's state,
 * and ends in either showAddress or showNoCode. These two undo each other's changes to the label
 * and the code, so they can follow one another in any order. Nothing here watches the server: the
 * owner must call refresh after a change.
 */
#include "TrvoUrlDisplayWidget.h"

#include "DrawUtils.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/QrCodeDisplayWidget.h"
#include "MainToolBarAndMenu/CurrentPageAddress.h"
#include "NetUtils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TrvoUrlDisplayWidget::TrvoUrlDisplayWidget(QWidget *parent, Kind kind, MiniHttpServer *server)
    : QWidget(parent)
    , mQrCode(new QrCodeDisplayWidget(this))
    , mServer(server)
    , mKind(kind)
    , mAddressLabel(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *title = new QLabel(kind == Kind::Preview ? tr("Preview URL") : tr("Internet URL"), this);
    DrawUtils::setWidgetTextBold(title);
    layout->addWidget(title);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto *codeRow = new QHBoxLayout();
    // This size also reaches the QR page, as the width and height it is rendered with.
    mQrCode->setFixedSize(100, 100);
    codeRow->addStretch();
    codeRow->addWidget(mQrCode);
    codeRow->addStretch();
    layout->addLayout(codeRow);
    if (kind == Kind::Preview) {
        auto *network = new QLabel(tr("Ensure you are in the same network (wifi)"), this);
        DrawUtils::setWidgetTextBold(network);
        network->setAlignment(Qt::AlignCenter);
        network->setWordWrap(true);
        network->setMargin(5);
        layout->addWidget(network);
    }
    mAddressLabel->setAlignment(Qt::AlignCenter);
    mAddressLabel->setWordWrap(true);
    mAddressLabel->setMargin(5);
    // An address read from a project file is shown as text, never as markup.
    mAddressLabel->setTextFormat(Qt::PlainText);
    mAddressLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(mAddressLabel);
}

void TrvoUrlDisplayWidget::refresh()
{
    // Handled before the server tests, since the public address can be shown with no preview
    // running.
    if (mKind == Kind::Internet) {
        const QString site = CurrentPageAddress::publicSiteAddress();
        if (site.isEmpty())
            showNoCode(tr("No public address of the site is set in the publication settings"));
        else
            showAddress(CurrentPageAddress::onSite(site, 2));
        return;
    }
    if (!mServer || !mServer->isRunning()) {
        showNoCode(tr("No valid QrCode, you have to run preview before produce valid URL"));
        return;
    }
    // Without network access the server listens on the loopback address only, so a code would lead
    // a phone to nothing.
    if (!mServer->isLanAccessEnabled()) {
        showNoCode(tr("Open the preview to your local network above to test it on your mobile"));
        return;
    }
    QString address = CurrentPageAddress::onSite(mServer->serverUrl(), 1);
    const QString host = QStringLiteral("//") + NetUtils::mainIpAddress();
    address.replace(QStringLiteral("//127.0.0.1"), host);
    address.replace(QStringLiteral("//localhost"), host);
    showAddress(address);
}

void TrvoUrlDisplayWidget::showAddress(const QString &address)
{
    mAddress = address;
    // Takes back the label's notice colours, which would otherwise stay on a valid address after
    // showNoCode.
    mAddressLabel->setPalette(QPalette());
    mAddressLabel->setAutoFillBackground(false);
    mAddressLabel->setText(address);
    mQrCode->show();
    mQrCode->setText(address);
}

void TrvoUrlDisplayWidget::showNoCode(const QString &reason)
{
    // Emptied so that the address of an earlier refresh is not kept beside the notice.
    mAddress.clear();
    mAddressLabel->setText(reason);
    DrawUtils::setBootstrapColor(mAddressLabel, 3);
    mQrCode->hide();
    // The empty text makes the hidden widget drop its old code, so that it cannot reappear when
    // showAddress shows the widget again before setting the new text.
    mQrCode->setText(QString());
}
