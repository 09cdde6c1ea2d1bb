/*
 * Fills a list with one item per style of an icon, looked up by name in the shared catalogue that
 * the constructor loads.
 */
#include "FontAwesomePanelStylesResultWidget.h"

#include "FontAwesome/FontAwesomeIconSvg.h"
#include "Properties/SvgImage.h"

FontAwesomePanelStylesResultWidget::FontAwesomePanelStylesResultWidget(QWidget *parent)
    : FontAwesomePanelResultWidget(parent)
{
    mLoader.load();
}

void FontAwesomePanelStylesResultWidget::showIcon(const QString &name)
{
    FontAwesomeIconEntry entry;
    const bool found = mLoader.findIcon(name, &entry);
    // Cleared before the result is tested, so an unknown name empties the list instead of leaving
    // the former icon's styles.
    clear();
    if (!found)
        return;
    const QColor color = palette().color(QPalette::Active, QPalette::Text);
    for (const QString &style : entry.styles()) {
        const FontAwesomeIconSvg svg = entry.svgForStyle(style);
        auto *item = new QListWidgetItem(style, this);
        item->setData(NameRole, entry.name());
        item->setData(StylesRole, style);
        item->setIcon(QIcon(svg.svgImage().toPixmap(QSize(40, 40), color)));
    }
    setCurrentRow(0);
}
