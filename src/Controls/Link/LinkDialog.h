#pragma once

#include "Dialog.h"
#include "LinkModel/EntityLink.h"

class LinkWidget;

// The dialog that edits a link inside a text with the link chooser, among
// the kinds the caller allows. It works on a copy: the caller's link takes
// the copy only when the dialog is accepted.
class LinkDialog : public Dialog
{
    Q_OBJECT
public:
    // The link is not owned and must outlive the dialog.
    LinkDialog(QWidget *parent, EntityLink *link, int allowedKinds);

    LinkWidget *linkWidget() const { return mLinkWidget; }

public slots:
    void accept() override;

private:
    EntityLink mCopy;
    EntityLink *mLink;
    LinkWidget *mLinkWidget;
};
