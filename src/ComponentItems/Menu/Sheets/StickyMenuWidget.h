#pragma once

#include <QWidget>

class ColorPicker;
class QCheckBox;
class StickyMenuProperties;

// The sticky look of a menu bar or of its small-screen button: the
// background once pinned and whether it spans the window. The controls show
// a copy of the record; the enclosing box writes them back (store).
class StickyMenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StickyMenuWidget(QWidget *parent = nullptr);

    // Shows the record's colour and width without a signal.
    void setProperty(const StickyMenuProperties &property);
    void store(StickyMenuProperties *property) const;
    ColorPicker *colorPicker() const { return mColor; }
    QCheckBox *largeBox() const { return mLarge; }

signals:
    void modified();

public slots:
    void onToggled(bool on);

private:
    ColorPicker *mColor;
    QCheckBox *mLarge;
};
