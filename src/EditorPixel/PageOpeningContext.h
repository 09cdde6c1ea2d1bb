#pragma once

#include <QMetaType>

class BasePage;

// The page the editor is asked to show; not owned.
struct PageOpeningContext
{
    BasePage *page = nullptr;
};

Q_DECLARE_METATYPE(PageOpeningContext)
