#pragma once

#include <QMetaType>

class BasePage;
class SmtMultiLangTextItem;

// One text found by the site-texts search, passed by value from the search
// thread to the results panel: where it was met and the project's text.
struct WrapperResultTranslationItem
{
    // The explorer's element kind when the text was met (SExplorerProject).
    int elementKind = 0;
    // Null for a text of the project document.
    BasePage *page = nullptr;
    SmtMultiLangTextItem *text = nullptr;
    // Whether the text is edited and written as a rich fragment rather than
    // as plain text.
    bool html = false;
};

Q_DECLARE_METATYPE(WrapperResultTranslationItem)
