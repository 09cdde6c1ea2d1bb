/*
 * Edits the device and the address of an EntityLinkMail target. Each device entry carries its
 * device code as data, which loading searches for and saving reads back. User edits pass through
 * onEdited(), while loading and resetting set the controls; both ways end in validEntryFormat(),
 * which brings the status and the placeholder in line with the fields. The check only informs:
 * saving does not depend on it.
 */
#include "MailWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "LineEdit.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkMail.h"
#include "NetUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

MailWidget::MailWidget(QWidget *parent)
    : BaseLinkWidget(parent)
    , mDevice(new QComboBox(this))
    , mStatus(new QLabel(this))
    , mAddress(new LineEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // E-mail comes first, so it is the entry that reset() selects with index 0.
    for (const int device :
         {EntityLinkMail::DEVICE_MAIL, EntityLinkMail::DEVICE_PHONE, EntityLinkMail::DEVICE_SMS})
        mDevice->addItem(EntityLinkMail::deviceLabel(device), device);
    EditorUiStyle::applyControlStyle(mDevice);
    mStatus->setWordWrap(true);
    layout->addWidget(mDevice);
    layout->addWidget(mStatus);
    layout->addWidget(mAddress);
    connect(mDevice, QOverload<int>::of(&QComboBox::activated), this, &MailWidget::onEdited);
    connect(mAddress, &LineEdit::modified, this, &MailWidget::onEdited);
    // Gives the placeholder and the status their first values, before any edit or load.
    validEntryFormat();
}

void MailWidget::onEdited()
{
    emit modified();
    emit modifiedLowPriority();
    validEntryFormat();
}

void MailWidget::validEntryFormat()
{
    // A device no entry offers (from a file) gives no link on the page.
    if (mDevice->currentIndex() < 0) {
        showEntryStatus(mStatus, false, QString(), false, QString(),
                        tr("Unknown device: no link on the page. Choose a device."));
        return;
    }
    const int device = mDevice->currentData().toInt();
    // Text of spaces alone counts as empty here, and spaces around an address do not reach the
    // check; saveLink() still stores the text unchanged.
    const QString text = mAddress->text().simplified();
    const bool mail = device == EntityLinkMail::DEVICE_MAIL;
    mAddress->setPlaceholderText(mail ? QStringLiteral("contact@example.com")
                                      : QStringLiteral("+33500000000"));
    // A phone number is not checked: any text counts as valid.
    showEntryStatus(mStatus, text.isEmpty(), mail ? tr("Type email") : tr("Type phone number"),
                    !mail || NetUtils::checkEmailAdress(text), tr("Valid email !"),
                    tr("Mail is not valid !"));
}

void MailWidget::focusEditor()
{
    mAddress->setFocus();
}

void MailWidget::loadLink(EntityLink *link)
{
    if (const auto *target = dynamic_cast<const EntityLinkMail *>(link ? link->linkTargetConst() : nullptr)) {
        mLoadedDevice = target->deviceType();
        // findData() gives -1 for a device that is not listed, which leaves the box without
        // current entry; mLoadedDevice then holds the only copy of that device.
        mDevice->setCurrentIndex(mDevice->findData(mLoadedDevice));
        mAddress->setTextMuted(target->mail());
    }
    // Also runs when the link is null or of another type; the fields then keep their content.
    validEntryFormat();
}

void MailWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityLinkMail();
    // Without a chosen entry the device of the loaded link is written back, so editing the address
    // alone does not change an unlisted device.
    target->setDeviceType(mDevice->currentIndex() < 0 ? mLoadedDevice : mDevice->currentData().toInt());
    target->setMail(mAddress->text());
    link->setTarget(target);
}

void MailWidget::reset()
{
    {
        const QSignalBlocker blocker(mDevice);
        // With an entry current again, saveLink() takes the device from the box, so mLoadedDevice
        // needs no reset.
        mDevice->setCurrentIndex(0);
    }
    mAddress->setTextMuted(QString());
    validEntryFormat();
}
