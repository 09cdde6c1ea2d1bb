#pragma once

#include "DialogBase.h"

class QButtonGroup;

// Asks, in the developer mode, which page-layout mode a new project gets:
// classic (0), grid (2) or pixel (1). Grid is chosen when it opens.
class ChooseProjectModeDialog : public DialogBase
{
    Q_OBJECT
public:
    explicit ChooseProjectModeDialog(QWidget *parent);

    // The "ProjectTypeLayout" value of the chosen mode.
    int selectedTypeLayout() const;

private:
    QButtonGroup *mModes;
};
