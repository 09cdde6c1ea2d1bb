#pragma once

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "Project/BasePage.h"
#include "Project/Screens/ScreenResponsive.h"
#include "ProjectTestHelpers.h"
#include "TestComponent.h"

#include <memory>

// Documents and their per-screen records as a screen change leaves them in
// memory and on disk.

inline const ScreenResponsive SCREEN_1024(QStringLiteral("1024"));

inline TestComponent *addTestComponent(BasePage *page, const QString &screen, const QSize &size,
                                       const QPointF &centre)
{
    auto *component = new TestComponent();
    component->place(screen, size, centre);
    page->pageData()->items().append(component);
    return component;
}

// The document as written in its file.
inline std::unique_ptr<BasePageData> documentOnDisk(BasePage *page)
{
    std::unique_ptr<Serializable> object(
        Serializable::newInstanceFromString(QString::fromUtf8(fileContent(page->pageData()->getFilepath()))));
    return std::unique_ptr<BasePageData>(dynamic_cast<BasePageData *>(object.release()));
}

// Whether the written document has page and component records of the screen.
inline bool diskHasScreen(BasePage *page, const ScreenResponsive &screen)
{
    std::unique_ptr<BasePageData> document = documentOnDisk(page);
    if (!document || !document->hasPageResponsiveData(screen))
        return false;
    for (DataSerializableItem *item : document->items()) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        if (component && !component->hasResponsiveData(screen))
            return false;
    }
    return true;
}
