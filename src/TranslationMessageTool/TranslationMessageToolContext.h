#pragma once

#include "MessageQueryMatcher.h"
#include "SearchTranslationMessageCriterias.h"
#include "SmtMultiLangTextItem.h"

#include <QDateTime>
#include <QMap>

class BasePage;
class Project;

// The state the site-texts tool's panels, result rows and search share. The
// dialog owns one for its lifetime; each search runs on a copy of it, so
// that a new search never changes what an earlier one still reads.
class TranslationMessageToolContext
{
public:
    // A working copy of a project text and the page it belongs to (null for
    // the project document).
    struct EditedText
    {
        BasePage *page = nullptr;
        SmtMultiLangTextItem copy;
    };

    Project *project = nullptr;
    SearchTranslationMessageCriterias criterias;
    QString lang1;
    QString lang2;
    MessageQueryMatcher pageIndex;
    QStringList queryWords;

    // The working copy of the project text, made from its content when
    // missing; the page is stored each time.
    SmtMultiLangTextItem &editedCopy(SmtMultiLangTextItem *text, BasePage *page);
    // The working copy when there is one, else the project text.
    const SmtMultiLangTextItem &textOrCopy(SmtMultiLangTextItem *text) const;
    bool isEdited(SmtMultiLangTextItem *text) const { return mEditedTexts.contains(text); }
    // When the language's value of the text (working copy first) was last
    // set; null when the text has no value in that language.
    QDateTime modificationDate(SmtMultiLangTextItem *text, const QString &lang) const;
    bool languagesDiffer() const { return lang1 != lang2; }
    // The working copies, ordered by the project text's address.
    const QMap<SmtMultiLangTextItem *, EditedText> &editedTexts() const { return mEditedTexts; }
    void clearEditedTexts() { mEditedTexts.clear(); }

private:
    QMap<SmtMultiLangTextItem *, EditedText> mEditedTexts;
};
