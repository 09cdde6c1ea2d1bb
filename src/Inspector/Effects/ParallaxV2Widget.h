#pragma once

#include <QWidget>

class ParallaxV2Property;
class QSpinBox;

// Edits the parallax component's speed and vertical offset for the current
// screen, and its picture scale for every screen.
class ParallaxV2Widget : public QWidget
{
    Q_OBJECT
public:
    explicit ParallaxV2Widget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none),
    // shown for the current screen without any signal. The offset row shows
    // from parallax version 2 on.
    void bindProperty(int version, ParallaxV2Property *property);
    // Shows the values of the current screen again.
    void loadProperty();

    QSpinBox *speedEdit() const { return mSpeedEdit; }
    QSpinBox *scaleEdit() const { return mScaleEdit; }
    QSpinBox *offsetEdit() const { return mOffsetEdit; }
    QWidget *offsetPanel() const { return mOffsetPanel; }

signals:
    void modified();

public slots:
    void onModify();

private:
    void storeProperty();

    ParallaxV2Property *mProperty = nullptr;
    QSpinBox *mSpeedEdit;
    QSpinBox *mScaleEdit;
    QSpinBox *mOffsetEdit;
    QWidget *mOffsetPanel;
};
