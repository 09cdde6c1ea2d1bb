#pragma once

#include "CustomPaletteDatas.h"

#include <QColor>
#include <QPushButton>

#include <functional>

class QColorDialog;

// The colour button of every colour setting: it shows its colour over a
// checker (so that transparency shows) and, when clicked, opens the colour
// chooser. A colour chosen there is shown, announced by colorSelected() and
// then by modified(), so that a receiver of modified() finds the colour
// already stored by whoever listens to colorSelected().
class ColorPickerButton : public QPushButton
{
    Q_OBJECT
public:
    // Process-wide options of every colour button. With useCustomPalette on,
    // the chooser offers the palette given by paletteGetter as its custom
    // colours, and a change of them goes to paletteSetter.
    struct GlobalOptions
    {
        bool useCustomPalette = false;
        std::function<CustomPaletteDatas()> paletteGetter;
        std::function<void(const CustomPaletteDatas &)> paletteSetter;
    };
    static GlobalOptions mColorPickerGlobalOptions;

    // withAlpha: whether the chooser offers the alpha channel.
    explicit ColorPickerButton(const QColor &color = QColor(), bool withAlpha = true,
                               QWidget *parent = nullptr);

    QColor color() const { return mColor; }
    // Shows the colour; emits nothing.
    void setColor(const QColor &color);
    // Shows the value's colour and writes every colour chosen from now on
    // into it, before announcing the choice (not owned: the value must
    // outlive the button; null ends the binding).
    void synchronizeProperty(QColor *value);
    bool hasAlpha() const { return mWithAlpha; }

    QSize sizeHint() const override;

signals:
    void colorSelected(QColor color);
    void modified();

public slots:
    // Opens the chooser (modal) on the button's colour.
    void openChooser();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the colour and announces it, as a choice of the user.
    void applyChosenColor(const QColor &color);
    // Adds the hexadecimal field to the chooser, kept in step with it.
    static void addHexadecimalField(QColorDialog *dialog);
    // The custom colours of the chooser from the palette, and back; the
    // setter hears of them only when they changed.
    static QList<QColor> loadPaletteIntoChooser();
    static void storeChooserPalette(const QList<QColor> &loaded);

    QColor mColor;
    bool mWithAlpha;
    QColor *mSynchronized = nullptr;
};
