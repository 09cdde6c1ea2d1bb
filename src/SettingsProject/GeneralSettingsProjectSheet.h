#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class ImagePicker;

// The site's favicon: a project picture chosen in the working copy. OK
// works out how the picture is published.
class GeneralSettingsProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    GeneralSettingsProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Recomputes the favicon's published form; accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

    ImagePicker *picker() const { return mPicker; }

private:
    ImagePicker *mPicker;
};
