#pragma once

#include "SmtTextButton.h"

class SmtStyleMgr;
class SmtTextContainerData;

// The inspector's button that edits a rich-text label (the roll-over text
// of a picture, picture captions): it opens and closes its tool box,
// remembers under its raise key whether the box was open, and keeps the
// box on the current language and screen. Call initSmtTextButtonContext
// once the edited text is known; relay modified() to record the change.
class SmtButtonTrVo : public SmtTextButton
{
    Q_OBJECT
public:
    SmtButtonTrVo(QWidget *parent, const QString &keyRaising);

public slots:
    void click() override;
    void showEditionToolbox() override;
    virtual void clearEditFocus() {}
    void onChangeScreen();
    void onChangeLang();
    void onEditAboutToClose() override;
    void onCloseTextToolbaxWhenProjectAboutToClose();

private:
    // A shared style or a web font of the project changed from the box.
    void onGlobalStylesChange();

    SmtStyleMgr *mStyleMgr;
};

// Prepares the button for the open project and the text, and reopens its
// tool box when its remembered state is raised. The text is not owned.
void initSmtTextButtonContext(SmtTextButton *button, SmtTextContainerData *text);
// After a change of the project's shared text styles or web fonts from a
// rich-text tool box: the project is to be saved and the editor's pages
// take the new rules.
void announceProjectTextStylesChanged();
