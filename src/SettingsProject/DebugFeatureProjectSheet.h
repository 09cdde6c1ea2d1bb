#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class QCheckBox;

// The site's debug mode, which leaves every custom code out of the
// generated pages.
class DebugFeatureProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    DebugFeatureProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // A warning notice while debug mode is on.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

    QCheckBox *debugSwitch() const { return mDebug; }

private:
    QCheckBox *mDebug;
};
