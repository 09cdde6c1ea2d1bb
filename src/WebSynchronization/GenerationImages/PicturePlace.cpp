/*
 * Puts into translated words where a picture is shown, from the most precise place known:
 * component, then page, then site settings.
 */
#include "PicturePlace.h"

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "Project/BasePage.h"

#include <QCoreApplication>

namespace {

QString placeTr(const char *text)
{
    return QCoreApplication::translate("PicturePlace", text);
}

} // namespace

QString PicturePlace::described(BasePage *page, const Serializable *usage)
{
    if (!page || !page->pageData())
        return placeTr(QT_TRANSLATE_NOOP("PicturePlace", "the site's settings"));
    const DataSerializableItem *component = page->pageData()->itemHolding(usage);
    if (!component)
        return placeTr(QT_TRANSLATE_NOOP("PicturePlace", "the page \"%1\"")).arg(page->displayName());
    // Both names go into one arg() call, so a "%2" inside a component's name is not taken for the
    // page's placeholder.
    return placeTr(QT_TRANSLATE_NOOP("PicturePlace", "the component \"%1\" of the page \"%2\""))
        .arg(component->descriptor().name, page->displayName());
}
