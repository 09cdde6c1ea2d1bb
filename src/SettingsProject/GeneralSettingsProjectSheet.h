#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class ImagePicker;

// The site's favicon: a project picture chosen in the working copy. A file
// picked is imported into the project's resources only once the dialog's OK
// is accepted. OK works out how the picture is published.
class GeneralSettingsProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    GeneralSettingsProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Recomputes the favicon's published form; accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // Imports the file picked, then publishes it as the favicon.
    void commitAccepted() override;

    ImagePicker *picker() const { return mPicker; }

private:
    void prepareUsage();

    ImagePicker *mPicker;
};
