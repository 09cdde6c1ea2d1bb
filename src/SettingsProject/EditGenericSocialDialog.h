#pragma once

#include "ComponentItems/SocialToolbar/SocialToolbarItemData.h"
#include "Dialog.h"

class QLineEdit;

// Edits one item of the social bar: its label, link, icon and colours, on a
// copy of its own; OK writes the copy back into the item given (not owned,
// it outlives the dialog). A link that would run code on the visitor's side
// is refused.
class EditGenericSocialDialog : public Dialog
{
    Q_OBJECT

public:
    EditGenericSocialDialog(QWidget *parent, SocialToolbarItemData *item);

public slots:
    void accept() override;

private:
    SocialToolbarItemData *mItem;
    SocialToolbarItemData mWorkingItem;
    QLineEdit *mName;
    QLineEdit *mLink;
};
