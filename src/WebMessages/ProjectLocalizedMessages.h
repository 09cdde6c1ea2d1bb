#pragma once

#include "SmtMultiLangTextItem.h"

#include <QList>

// The site's fixed texts that the project replaces, per language: the
// cookie banner's message, button and learn-more texts and the restricted
// area's welcome, login, password and error texts. A text replaces the
// fixed one in a language where it is not empty.
class ProjectLocalizedMessages : public Serializable
{
    S_OBJECT(ProjectLocalizedMessages)
public:
    SmtMultiLangTextItem &labelMainWarning() { return mLabelMainWarning; }
    SmtMultiLangTextItem &labelButton() { return mLabelButton; }
    SmtMultiLangTextItem &labelReadMore() { return mLabelReadMore; }
    SmtMultiLangTextItem &messageWelcome() { return mMessageWelcome; }
    SmtMultiLangTextItem &labelLogin() { return mLabelLogin; }
    SmtMultiLangTextItem &labelPassword() { return mLabelPassword; }
    SmtMultiLangTextItem &errorAuthentication() { return mErrorAuthetication; }
    // The seven texts in the order above.
    QList<SmtMultiLangTextItem *> items();

    void sync() override;

private:
    SmtMultiLangTextItem mLabelMainWarning;
    SmtMultiLangTextItem mLabelButton;
    SmtMultiLangTextItem mLabelReadMore;
    SmtMultiLangTextItem mMessageWelcome;
    SmtMultiLangTextItem mLabelLogin;
    SmtMultiLangTextItem mLabelPassword;
    SmtMultiLangTextItem mErrorAuthetication;
};
