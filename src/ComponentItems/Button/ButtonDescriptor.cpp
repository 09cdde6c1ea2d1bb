#include "ButtonDescriptor.h"

#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Registry/EditorFactories.h"

namespace {

const QString BUTTON_ICON = QStringLiteral(":/components/button.png");

// A button tab: icon only, built by the editor's sheet of that class.
SheetDescriptor buttonTab(const QString &icon, const QString &sheetClass)
{
    SheetDescriptor tab;
    tab.icon = icon;
    tab.factory = EditorFactories::sheetFactory(sheetClass);
    return tab;
}

} // namespace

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
    descriptor.sheets.insert(2, SharedSheetDescriptors::link());
    descriptor.sheets.insert(4, SharedSheetDescriptors::textWrapping());
    return descriptor;
}

SheetDescriptor buttonLookTab()
{
    return buttonTab(BUTTON_ICON, QStringLiteral("SheetButtonMainWidget"));
}
