#pragma once

#include <QColor>
#include <QList>
#include <QString>

class Button;
class ButtonStyle;
struct ComponentDescriptor;
class QPixmap;
class QWidget;

// The editor's own look: colours of numbered UI roles, button presets, the
// fitting of controls into the inspector, separators and the standard colours
// offered for templates.
class EditorUiStyle
{
public:
    // The colour of a role 0 to 34; an invalid colour for any other role.
    static QColor color(int role);
    // The colours new template layers take (layerColorPalette).
    static QList<QColor> standardColors();
    // A 16 by 16 square of the colour, the picture of a colour entry in the menus.
    static QPixmap colorSwatch(const QColor &color);

    // True at the first InspectorEditor or property tab (SheetWidget) among
    // the parents, false at the first dialog.
    static bool isInsideInspector(QWidget *widget);
    // A control's caption takes the inspector's text colour when its owner
    // lies in the inspector.
    static void styleCaption(QWidget *owner, QWidget *caption);
    static void applyControlStyle(QWidget *widget);
    static void setSmallWidgetSize(QWidget *widget);
    // Orientation 1 a vertical bar, otherwise a horizontal line; owned by the parent.
    static QWidget *separator(QWidget *parent, int orientation);

    static void styleTextToolbarButton(Button *button);
    static void styleTransparentIconButton(Button *button, const QString &iconPath);
    // The tool-bar colours of the button's kind (ButtonTvo) with an icon or a pixmap.
    static void styleToolbarButton(Button *button, const QString &iconPath);
    static void styleToolbarButtonPixmap(Button *button, const QPixmap &pixmap);
    // The same with the icon of a component's descriptor.
    static void styleToolbarButton(Button *button, const ComponentDescriptor &descriptor);

private:
    static ButtonStyle toolbarStyle(Button *button);
};
