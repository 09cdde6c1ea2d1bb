/*
 * Keeps at most one tool box open over the button's context and tells two ways of closing apart:
 * onEditAboutToClose() runs only when the button is not closing the box itself.
 */
#include "SmtTextButton.h"

#include "SmartTextEditToolBox.h"

SmtTextButton::SmtTextButton(QWidget *parent, const QString &keyRaising)
    : QToolButton(parent), mKeyRaising(keyRaising)
{
    setText(tr("Edit text"));
    connect(this, &QToolButton::clicked, this, &SmtTextButton::click);
}

SmtTextButton::~SmtTextButton()
{
    // A destructor no longer reaches overrides, so the flag keeps the close handler from calling
    // onEditAboutToClose().
    if (mToolbox) {
        mClosing = true;
        mToolbox->closeToolbox();
        mClosing = false;
    }
}

void SmtTextButton::click() {}

void SmtTextButton::showEditionToolbox()
{
    if (mToolbox)
        return;
    mToolbox = new SmartTextEditToolBox(this, &mContext);
    connect(mToolbox, &SmartTextEditToolBox::modified, this, &SmtTextButton::modified);
    connect(mToolbox, &SmartTextEditToolBox::aboutToClose, this, [this] {
        // The closing box deletes itself; it no longer counts as open.
        mToolbox.clear();
        if (!mClosing)
            onEditAboutToClose();
    });
}

void SmtTextButton::closeToolbox()
{
    if (!mToolbox)
        return;
    mClosing = true;
    mToolbox->closeToolbox();
    mClosing = false;
}
