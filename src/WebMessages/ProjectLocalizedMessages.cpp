/*
 * Hands out the replaceable site texts as a list and serializes each under its own key.
 */
#include "ProjectLocalizedMessages.h"

#include "SContext.h"

QList<SmtMultiLangTextItem *> ProjectLocalizedMessages::items()
{
    // The pointers lead to members of this object: they are valid only while it lives, and writing
    // through them changes its texts.
    return {&mLabelMainWarning, &mLabelButton,   &mLabelReadMore,     &mMessageWelcome,
            &mLabelLogin,       &mLabelPassword, &mErrorAuthetication};
}

void ProjectLocalizedMessages::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("txt_LabelMainWarning"), mLabelMainWarning);
    c.sync(QStringLiteral("txt_LabelButton"), mLabelButton);
    c.sync(QStringLiteral("txt_LabelReadMore"), mLabelReadMore);
    c.sync(QStringLiteral("txt_MessageWelcome"), mMessageWelcome);
    c.sync(QStringLiteral("txt_LabelLogin"), mLabelLogin);
    c.sync(QStringLiteral("txt_LabelPassword"), mLabelPassword);
    c.sync(QStringLiteral("txt_ErrorAuthetication"), mErrorAuthetication);
}
