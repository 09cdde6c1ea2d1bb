/*
 * Draws a colour swatch as a button and runs a modal colour dialog from it. A click leads to
 * openChooser(), which loads the process-wide palette into the dialog's custom colours, runs the
 * dialog, stores the palette back and passes an accepted colour to applyChosenColor(). That method
 * alone writes the bound value and emits the signals, so a colour set from code stays silent.
 */
#include "ColorPickerButton.h"

#include "ColorCtrlFrame.h"

#include <QColorDialog>
#include <QPainter>
#include <QVBoxLayout>

ColorPickerButton::GlobalOptions ColorPickerButton::mColorPickerGlobalOptions;

namespace {

constexpr int CHECKER_SQUARE = 4;

void drawChecker(QPainter &painter, const QRect &area)
{
    painter.fillRect(area, Qt::white);
    for (int y = area.top(); y <= area.bottom(); y += CHECKER_SQUARE) {
        // Every second row starts one square further right: with area.left() at 1, the first row
        // paints at x 1, 9, 17 and the next at 5, 13, 21. The intersection trims squares that
        // cross the right or bottom edge.
        for (int x = area.left() + ((y - area.top()) / CHECKER_SQUARE % 2) * CHECKER_SQUARE;
             x <= area.right(); x += 2 * CHECKER_SQUARE)
            painter.fillRect(QRect(x, y, CHECKER_SQUARE, CHECKER_SQUARE).intersected(area),
                             QColor(204, 204, 204));
    }
}

} // namespace

ColorPickerButton::ColorPickerButton(const QColor &color, bool withAlpha, QWidget *parent)
    : QPushButton(parent), mColor(color), mWithAlpha(withAlpha)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Choose a colour"));
    connect(this, &QPushButton::clicked, this, &ColorPickerButton::openChooser);
}

void ColorPickerButton::setColor(const QColor &color)
{
    // A bound value is not touched here; only a choice made in the dialog reaches it.
    mColor = color;
    update();
}

void ColorPickerButton::synchronizeProperty(QColor *value)
{
    mSynchronized = value;
    if (value)
        setColor(*value);
}

QSize ColorPickerButton::sizeHint() const
{
    return QSize(24, 24);
}

void ColorPickerButton::openChooser()
{
    QColorDialog dialog(mColor.isValid() ? mColor : QColor(Qt::white), this);
    // The hexadecimal field is inserted into the dialog's own Qt layout, which a native chooser
    // would not offer.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setOption(QColorDialog::ShowAlphaChannel, mWithAlpha);
    dialog.setWindowTitle(tr("Colour"));
    addHexadecimalField(&dialog);
    const QList<QColor> loaded = loadPaletteIntoChooser();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Runs after Cancel too, so custom colours changed in the dialog are kept even when no colour
    // is chosen.
    storeChooserPalette(loaded);
    if (accepted)
        applyChosenColor(dialog.selectedColor());
}

void ColorPickerButton::applyChosenColor(const QColor &color)
{
    if (!color.isValid())
        return;
    setColor(color);
    if (mSynchronized)
        *mSynchronized = color;
    emit colorSelected(color);
    emit modified();
}

void ColorPickerButton::addHexadecimalField(QColorDialog *dialog)
{
    auto *layout = qobject_cast<QVBoxLayout *>(dialog->layout());
    if (!layout)
        return;
    auto *field = new ColorCtrlFrame(dialog);
    field->setObjectName(QStringLiteral("hexadecimalField"));
    field->setColor(dialog->currentColor());
    // Above the dialog's buttons.
    layout->insertWidget(qMax(0, layout->count() - 1), field);
    connect(dialog, &QColorDialog::currentColorChanged, field, &ColorCtrlFrame::setColor);
    connect(field, &ColorCtrlFrame::colorEdited, dialog, [dialog](const QColor &color) {
        QColor shown = color;
        if (!dialog->testOption(QColorDialog::ShowAlphaChannel))
            shown.setAlpha(255);
        dialog->setCurrentColor(shown);
    });
}

QList<QColor> ColorPickerButton::loadPaletteIntoChooser()
{
    const GlobalOptions &options = mColorPickerGlobalOptions;
    if (!options.useCustomPalette || !options.paletteGetter)
        return {};
    const QList<QColor> palette = options.paletteGetter().colors();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < palette.size() ? palette.at(i) : QColor(Qt::white));
    return palette;
}

// With 16 swatches and 3 loaded colours, one added in the fourth swatch gives 4 colours once the
// 12 white ones behind it are dropped. With 20 loaded, the last 4 never reach the chooser and are
// appended again from the loaded list.
void ColorPickerButton::storeChooserPalette(const QList<QColor> &loaded)
{
    const GlobalOptions &options = mColorPickerGlobalOptions;
    if (!options.useCustomPalette || !options.paletteSetter)
        return;
    // The chooser shows a fixed number of swatches: colours of the palette
    // beyond them are kept, and unused white swatches are not stored.
    QList<QColor> chosen;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        chosen.append(QColorDialog::customColor(i));
    // The size test stops at the loaded length, so white entries that the palette already had are
    // not lost and an untouched palette compares equal below.
    while (!chosen.isEmpty() && chosen.size() > loaded.size() && chosen.last() == QColor(Qt::white))
        chosen.removeLast();
    QList<QColor> palette = chosen;
    for (int i = chosen.size(); i < loaded.size(); ++i)
        palette.append(loaded.at(i));
    if (palette == loaded)
        return;
    CustomPaletteDatas datas;
    datas.setColors(palette);
    options.paletteSetter(datas);
}

void ColorPickerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // On a 24 by 24 button the area covers pixels 1 to 21, and drawRect() with a one-pixel pen
    // reaches pixel 22, which leaves a margin of one pixel on each side.
    const QRect area = rect().adjusted(1, 1, -2, -2);
    drawChecker(painter, area);
    if (mColor.isValid()) {
        painter.fillRect(area, mColor);
    } else {
        // No colour: a red stroke across the checker.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(220, 40, 40), 2));
        painter.drawLine(area.bottomLeft(), area.topRight());
    }
    // Switched off again after the stroke, so that the border stays sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(hasFocus() || underMouse() ? QColor(45, 140, 235) : QColor(120, 120, 120));
    painter.drawRect(area);
}
