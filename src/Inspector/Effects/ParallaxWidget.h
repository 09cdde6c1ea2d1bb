#pragma once

#include <QWidget>

class ParallaxProperty;
class QComboBox;

// Chooses the speed of a colour zone's parallax.
class ParallaxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ParallaxWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none),
    // shown without any signal; a speed outside the four shows no entry.
    void bindProperty(ParallaxProperty *property);
    QComboBox *speedCombo() const { return mSpeedCombo; }

signals:
    void modified();

public slots:
    void onModify();
    void onToggled(bool checked);

private:
    // The speed shown; 0 when none is.
    int shownSpeed() const;

    ParallaxProperty *mProperty = nullptr;
    QComboBox *mSpeedCombo;
};
