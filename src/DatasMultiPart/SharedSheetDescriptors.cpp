/*
 * Builds the inspector tabs shared by component kinds. Each tab gets its icon, a label translated
 * at the time of the call, and a factory looked up in the editor's registry by the name of the
 * sheet class. Naming the class by a string spares this code any include of the sheet's header.
 * pictureSetTabs() puts the single tabs together in a fixed order.
 */
#include "SharedSheetDescriptors.h"

#include "Registry/EditorFactories.h"

#include <QCoreApplication>

namespace {

// Both geometry tabs share one icon; only the label and the sheet differ.
SheetDescriptor geometryIconTab(const QString &label, const QString &sheetClass)
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/sheets/geometry.png");
    tab.label = label;
    tab.factory = EditorFactories::sheetFactory(sheetClass);
    return tab;
}

} // namespace

SheetDescriptor SharedSheetDescriptors::geometry()
{
    // The first argument is the translation context, so changing it loses the existing
    // translations of the label.
    return geometryIconTab(QCoreApplication::translate("SheetGeometry", "Geometry tab label"),
                           QStringLiteral("SheetGeometryWidget"));
}

SheetDescriptor SharedSheetDescriptors::verticalPosition()
{
    return geometryIconTab(QCoreApplication::translate("SheetVerticalPosition", "Geometry tab label"),
                           QStringLiteral("SheetVerticalPositionWidget"));
}

SheetDescriptor SharedSheetDescriptors::effect()
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/sheets/effects.png");
    tab.label = QCoreApplication::translate("SheetEffect", "Effect tab label");
    tab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetEffectWidget"));
    return tab;
}

SheetDescriptor SharedSheetDescriptors::link()
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/sheets/link.png");
    tab.label = QCoreApplication::translate("SheetLink", "Link tab label");
    tab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetLinkWidget"));
    return tab;
}

SheetDescriptor SharedSheetDescriptors::textWrapping()
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/sheets/text_wrapping.png");
    tab.label = QCoreApplication::translate("SheetTextWrapping", "Text wrap tab label");
    tab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetTextWrappingWidget"));
    return tab;
}

QVector<SheetDescriptor> SharedSheetDescriptors::pictureSetTabs(const QString &mainSheetClass,
                                                                const QString &icon)
{
    QVector<SheetDescriptor> tabs;
    // Without a registered factory the main tab is left out, giving three tabs instead of four.
    // Its label stays empty.
    if (const SheetDescriptor::Factory factory = EditorFactories::sheetFactory(mainSheetClass)) {
        SheetDescriptor mainTab;
        mainTab.icon = icon;
        mainTab.factory = factory;
        tabs.append(mainTab);
    }
    // These three are appended even when their own factories are null.
    tabs << effect() << textWrapping() << geometry();
    return tabs;
}
