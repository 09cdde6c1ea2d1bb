#pragma once

#include "Dialog.h"

class EntityLink;
class QCheckBox;
class QLineEdit;

// The advanced settings of a link: a script run on a click (no double quote
// can be typed into it) and the no-follow flag. Works on copies: the link
// takes them, the script trimmed, only when the dialog is accepted.
class AdvancedLinkDialog : public Dialog
{
    Q_OBJECT
public:
    // The link is not owned and must outlive the dialog.
    AdvancedLinkDialog(QWidget *parent, EntityLink *link);

    QLineEdit *scriptEdit() const { return mScriptEdit; }
    QCheckBox *noFollowBox() const { return mNoFollowBox; }

public slots:
    void accept() override;

private:
    EntityLink *mLink;
    QString mScript;
    bool mNoFollow;
    QLineEdit *mScriptEdit;
    QCheckBox *mNoFollowBox;
};
