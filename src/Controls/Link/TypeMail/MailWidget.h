#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkMail.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

// The editor of a mail link: the device (e-mail, phone or text message) and
// the address or number, stored as typed. The status label checks the form
// of an e-mail address; a number is taken as it is. A link of a device that
// no entry offers (read from a file) selects no entry, is marked invalid,
// and keeps its device until the user chooses one.
class MailWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit MailWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

    QComboBox *deviceCombo() const { return mDevice; }
    QLabel *statusLabel() const { return mStatus; }
    LineEdit *addressEdit() const { return mAddress; }

public slots:
    void validEntryFormat();

private:
    void onEdited();

    QPointer<QComboBox> mDevice;
    QPointer<QLabel> mStatus;
    QPointer<LineEdit> mAddress;
    // The device of the link loaded last, stored again while no entry is chosen.
    int mLoadedDevice = EntityLinkMail::DEVICE_MAIL;
};
