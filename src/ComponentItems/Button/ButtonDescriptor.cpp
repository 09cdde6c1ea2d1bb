/*
 * Builds the tab lists of the button components. The action button's list is the base, and the
 * full button is made from it by inserting two more tabs, so a change to the base order also moves
 * those.
 */
#include "ButtonDescriptor.h"

#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Registry/EditorFactories.h"

namespace {

const QString BUTTON_ICON = QStringLiteral(":/components/button.png");

} // namespace

SheetDescriptor buttonTab(const QString &icon, const QString &sheetClass)
{
    SheetDescriptor tab;
    tab.icon = icon;
    tab.factory = EditorFactories::sheetFactory(sheetClass);
    return tab;
}

ComponentDescriptor actionButtonDescriptor(const QString &name)
{
    ComponentDescriptor descriptor;
    descriptor.icon = BUTTON_ICON;
    descriptor.name = name;
    descriptor.sheets.append(buttonLookTab());
    descriptor.sheets.append(
        buttonTab(QStringLiteral(":/components/text.png"), QStringLiteral("SheetButtonTextWidget")));
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

ComponentDescriptor buttonDescriptor(const QString &name)
{
    ComponentDescriptor descriptor = actionButtonDescriptor(name);
    // The base list is look, label, effects, geometry. Inserting at 2 puts the link before the
    // effects; geometry is then at 4, so the second insert lands just before it.
    descriptor.sheets.insert(2, SharedSheetDescriptors::link());
    descriptor.sheets.insert(4, SharedSheetDescriptors::textWrapping());
    return descriptor;
}

SheetDescriptor buttonLookTab()
{
    return buttonTab(BUTTON_ICON, QStringLiteral("SheetButtonMainWidget"));
}
