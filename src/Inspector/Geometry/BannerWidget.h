#pragma once

#include "OptionBoxContent.h"

class QComboBox;

// The banner kind offered when the banner box is checked: simple (1) or wide (2).
class BannerWidget : public OptionBoxContent
{
    Q_OBJECT
public:
    explicit BannerWidget(QWidget *parent = nullptr);

    QComboBox *comboBox() const { return mCombo; }
    int selectedMode() const;
    // Selects the kind's entry without announcing it.
    void selectMode(int mode);

private:
    QComboBox *mCombo;
};
