#pragma once

#include "Dialog.h"
#include "LinkModel/EntityLink.h"

class QComboBox;

// The dialog that edits a link inside a text: the kind of link among those
// the caller allows and, for a page link, the page. It works on a copy;
// the caller's link takes the copy only when the dialog is accepted.
// Offered kinds: "Do nothing" and a page of the website.
class LinkDialog : public Dialog
{
    Q_OBJECT
public:
    // The link is not owned and must outlive the dialog.
    LinkDialog(QWidget *parent, EntityLink *link, int allowedKinds);

    QComboBox *kindCombo() const { return mKinds; }
    QComboBox *pageCombo() const { return mPages; }

public slots:
    void accept() override;

private:
    void onKindChosen();

    EntityLink *mLink;
    EntityLink mCopy;
    QComboBox *mKinds = nullptr;
    QComboBox *mPages = nullptr;
};
