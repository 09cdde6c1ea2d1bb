/*
 * Offers the combinations of screen formats a project can work with, one list row each, drawn as a
 * strip of screen icons. The constructor builds the rows for the page-layout mode in force at that
 * moment. Each row's Qt::UserRole data says what it stands for: a list of format names, or a
 * single string for the custom row. fill() picks the row that matches given settings,
 * selectedFormats() and selectedScreens() turn the chosen row back into formats or screens, and a
 * change of selection is passed on as checkedItemsChanged().
 */
#include "ListScreenMix.h"

#include "Project/ProjectPageLayoutMode.h"
#include "Registry/GlobalConstants.h"

#include <QPainter>
#include <QSet>

namespace {

QString formatIconPath(int formatNumber)
{
    return QStringLiteral(":/screen/bs_icons/%1.png").arg(WorkScreensSettings::formatName(formatNumber));
}

// The pixmap in one colour, its transparency kept.
QPixmap colorized(const QPixmap &pixmap, const QColor &color)
{
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, pixmap);
    // SourceIn takes the colour from the fill and the opacity from what is already painted, so the
    // picture has to be drawn first. Transparent pixels stay transparent, and soft edges stay
    // soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QPixmap transparentPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Draws the picture, scaled to fit keeping its aspect ratio, centred in the rectangle.
void drawCentred(QPainter &painter, const QRect &rect, const QPixmap &picture)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    const QPixmap scaled = picture.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QRect target(QPoint(0, 0), scaled.size());
    target.moveCenter(rect.center());
    painter.drawPixmap(target, scaled);
}

QString formatCountText(int count)
{
    switch (count) {
    case 1:
        return ListScreenMix::tr("1 format");
    case 2:
        return ListScreenMix::tr("2 formats") + QStringLiteral(" (") + ListScreenMix::tr("Recommended") +
               QStringLiteral(")");
    case 3:
        return ListScreenMix::tr("3 formats");
    default:
        // Reached by the grid mode's longest row: {4, 3, 2, 1} has four entries and reads "4
        // format(s)".
        return QStringLiteral("%1 format(s)").arg(count);
    }
}

bool isCustomRow(const QListWidgetItem *item)
{
    // The type is tested as well as the text, because QVariant also converts a string list with a
    // single entry to a string; an ordinary one-format row must not pass for the custom one by
    // that route.
    const QVariant data = item->data(Qt::UserRole);
    return data.userType() == QMetaType::QString && data.toString() == GlobalConstants::CUSTOM_SCREEN_FORMAT;
}

QStringList rowFormats(const QListWidgetItem *item)
{
    // The custom row stores a bare string, which is wrapped here so that callers get a list for
    // both sorts of row.
    if (isCustomRow(item))
        return {GlobalConstants::CUSTOM_SCREEN_FORMAT};
    return item->data(Qt::UserRole).toStringList();
}

} // namespace

ListScreenMix::ListScreenMix(QWidget *parent) : QListWidget(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Taken once from the height the widget has during construction; later resizing changes
    // neither the icons nor the row height.
    mCellSize = int(1.5 * height());
    connect(this, &QListWidget::itemSelectionChanged, this, &ListScreenMix::onItemChange);
    buildRows(isProjectClassicOrPixelMode(), isProjectGridMode());
}

// The classic or pixel mode wins if both flags are set. With neither set there are no combinations
// and no custom row, so the list stays empty.
void ListScreenMix::buildRows(bool classicOrPixelMode, bool gridMode)
{
    const int r = mCellSize;
    QList<QList<int>> combinations;
    int cells = 2;
    if (classicOrPixelMode) {
        combinations = {{4}, {4, 1}, {4, 2, 1}};
        cells = 3;
    } else if (gridMode) {
        combinations = {{4, 1}, {4, 2, 1}, {4, 3, 2, 1}};
        cells = 4;
    }
    // As wide as the longest combination, so the icons of shorter rows are padded with transparent
    // cells and the texts of all rows line up.
    const QSize pixmapSize(cells * r, r);
    setIconSize(pixmapSize);
    const int margin = int(r * 0.1);
    for (const QList<int> &combination : combinations) {
        QPixmap pixmap = transparentPixmap(pixmapSize);
        QStringList labels;
        {
            // The painter lives in its own block so that it has finished with the pixmap before
            // rowIcon() reads it.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (int i = 0; i < combination.size(); ++i) {
                const int format = combination.at(i);
                const ScreenResponsive screen = WorkScreensSettings::screenOfFormatNumber(format);
                labels.append(classicOrPixelMode ? QStringLiteral("%1px").arg(screen.width())
                                                 : screen.displayName());
                // With a cell size of 100 the margin is 10, so the second picture (i = 1) gets the
                // rectangle at x 110, y 10, 80 by 80.
                const QRect cell = QRect(i * r, 0, r, r).adjusted(margin, margin, -margin, -margin);
                drawCentred(painter, cell, QPixmap(formatIconPath(format)));
            }
        }
        auto *item = new QListWidgetItem(rowIcon(pixmap),
                                         formatCountText(combination.size()) + QStringLiteral(" ( ") +
                                             labels.join(QStringLiteral(", ")) + QStringLiteral(" )"));
        // The format names stored here are what fill() and selectedFormats() work with; the row's
        // text is for display only.
        item->setData(Qt::UserRole, WorkScreensSettings::formatNames(combination));
        addItem(item);
    }
    if (!classicOrPixelMode)
        return;
    QPixmap pixmap = transparentPixmap(pixmapSize);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap custom(QStringLiteral(":/screen/custom_screens.png"));
        // The custom picture fills a square of 70% of a cell, centred in the first cell: 70 by 70
        // at a cell size of 100. Unlike the other pictures it is stretched to the square without
        // regard to its proportions.
        const QSize size(qRound(r * 0.7), qRound(r * 0.7));
        QRect target(QPoint(0, 0), size);
        target.moveCenter(QRect(0, 0, r, r).center());
        if (!custom.isNull())
            painter.drawPixmap(target, custom);
    }
    // The text stays empty until fill() writes the custom widths into it.
    auto *item = new QListWidgetItem(rowIcon(pixmap), QString());
    item->setData(Qt::UserRole, GlobalConstants::CUSTOM_SCREEN_FORMAT);
    addItem(item);
}

// Two versions are needed because the pictures would otherwise keep one colour while the row's
// background changes with the selection. The text colour is read from the palette when the row is
// built.
QIcon ListScreenMix::rowIcon(const QPixmap &pixmap) const
{
    QIcon icon;
    icon.addPixmap(colorized(pixmap, palette().color(QPalette::Text)), QIcon::Normal);
    icon.addPixmap(colorized(pixmap, Qt::white), QIcon::Selected);
    return icon;
}

QListWidgetItem *ListScreenMix::customRow() const
{
    for (int i = 0; i < count(); ++i) {
        if (isCustomRow(item(i)))
            return item(i);
    }
    return nullptr;
}

void ListScreenMix::fill(const WorkScreensSettings &settings)
{
    QListWidgetItem *custom = customRow();
    // A custom row that is already current stays chosen even when the settings are not custom, so
    // refilling the list does not undo that choice.
    const bool customMode = (custom && currentItem() == custom) || settings.isCustom();
    QListWidgetItem *chosen = nullptr;
    if (custom) {
        QStringList widths;
        for (const ScreenResponsive &screen : settings.customScreens())
            widths.append(QStringLiteral("%1px").arg(screen.width()));
        custom->setText(tr("Custom working formats") + QStringLiteral(" ( ") +
                        widths.join(QStringLiteral(", ")) + QStringLiteral(" )"));
        if (customMode)
            chosen = custom;
    }
    if (!customMode) {
        const QStringList formats = settings.formats();
        // Compared as sets, so neither order nor duplicates matter: settings that list the formats
        // of {4, 1} the other way round still find that row.
        const QSet<QString> wanted(formats.begin(), formats.end());
        for (int i = 0; i < count(); ++i) {
            const QStringList names = rowFormats(item(i));
            if (!isCustomRow(item(i)) && QSet<QString>(names.begin(), names.end()) == wanted)
                chosen = item(i);
        }
    }
    // Covers formats that match no row, and custom settings in a list without a custom row; the
    // first row is chosen then. Only an empty list ends without a choice.
    if (!chosen && count() > 0)
        chosen = item(0);
    if (!chosen)
        return;
    chosen->setSelected(true);
    setCurrentItem(chosen);
}

// The current row takes precedence over the selected one. The result is empty when there is
// neither.
QStringList ListScreenMix::selectedFormats() const
{
    if (QListWidgetItem *current = currentItem())
        return rowFormats(current);
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QStringList() : rowFormats(selected.first());
}

QList<ScreenResponsive> ListScreenMix::selectedScreens(const WorkScreensSettings &settings) const
{
    const QStringList formats = selectedFormats();
    // The custom marker is not a real format name, so it must be caught here; its screens come
    // from the settings, while the other rows are resolved from their names alone.
    if (formats == QStringList{GlobalConstants::CUSTOM_SCREEN_FORMAT})
        return settings.customScreens();
    return WorkScreensSettings::screensFromFormats(formats);
}

void ListScreenMix::onItemChange()
{
    emit checkedItemsChanged();
}

void ListScreenMix::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    // The selected row looks the same whether the list has the focus or not.
    QPalette p = palette();
    // Both colours are read from the active group before the loop writes them to all three groups.
    // The palette is this widget's own copy, so other lists keep their look.
    const QColor highlight = p.color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = p.color(QPalette::Active, QPalette::HighlightedText);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    setPalette(p);
}
