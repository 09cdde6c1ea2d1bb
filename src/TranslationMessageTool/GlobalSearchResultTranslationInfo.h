#pragma once

#include <QMetaType>
#include <QSet>

class BasePage;

// The pages a site-texts search reports to the criteria panel, the null page
// standing for the project document.
struct GlobalSearchResultTranslationInfo
{
    QSet<BasePage *> pages;
};

Q_DECLARE_METATYPE(GlobalSearchResultTranslationInfo)
