/*
 * Edits a copy of a link: the chooser writes its changes into mCopy, and accept() carries them to
 * the caller's link. With a null link the dialog starts from an empty one and accepting stores
 * nothing.
 */
#include "LinkDialog.h"

#include "Controls/Link/LinkWidget/LinkWidget.h"

#include <QVBoxLayout>

LinkDialog::LinkDialog(QWidget *parent, EntityLink *link, int allowedKinds)
    : Dialog(parent), mCopy(link ? *link : EntityLink()), mLink(link)
{
    setWindowTitle(tr("Title link dialog"));
    auto *layout = new QVBoxLayout(this);
    mLinkWidget = new LinkWidget(this, allowedKinds, 1);
    mLinkWidget->setLink(&mCopy);
    layout->addWidget(mLinkWidget);
    layout->addStretch();
    addDialogBox_OkCancel(layout);
    setMinimumSize(300, 400);
    setFixedWidth(300);
    enableAutoSaveGeometry();
}

void LinkDialog::accept()
{
    if (mLink)
        *mLink = mCopy;
    Dialog::accept();
}
