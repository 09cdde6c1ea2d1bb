#pragma once

#include "FontAwesome/FontAwesomeLoader.h"
#include "FontAwesome/FontAwesomePanelResultWidget.h"

// The styles of one icon in the icon selection dialog, each item holding the
// icon's name under NameRole and the style under StylesRole.
class FontAwesomePanelStylesResultWidget : public FontAwesomePanelResultWidget
{
    Q_OBJECT
public:
    // Loads the icon catalogue.
    explicit FontAwesomePanelStylesResultWidget(QWidget *parent = nullptr);

    // Lists the icon's styles in the catalogue's order, drawn in the list's
    // text colour, and makes the first current; an icon the catalogue lacks
    // leaves the list empty.
    void showIcon(const QString &name);

private:
    FontAwesomeLoader mLoader;
};
