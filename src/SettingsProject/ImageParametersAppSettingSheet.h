#pragma once

#include "BaseAppSettingSheet.h"

class AppSettings;
class QComboBox;
class QGridLayout;

// "Image quality" of the preferences: the JPEG quality and largest size of
// imported pictures, the JPEG quality of generated pictures and the largest
// size of the galleries' full-screen pictures. Each list starts with its
// recommended value (stored as unset, -1); a developer machine also offers
// very low values. A stored value the lists do not offer shows the
// recommended item, so OK stores -1 for it. OK stores the four choices and
// writes the user settings.
class ImageParametersAppSettingSheet : public BaseAppSettingSheet
{
    Q_OBJECT

public:
    ImageParametersAppSettingSheet(const QString &title, AppSettings *settings, QWidget *parent = nullptr);

    bool validAndSave(SettingsSheetValidationStatus *status) override;

private:
    enum class Unit { Percent, Square };

    // A label and its combo box on the next row of the grid, filled with the
    // recommended item and the values, the stored value current.
    QComboBox *addChoice(QGridLayout *grid, const QString &label, const QString &name, Unit unit,
                         int recommended, const QList<int> &values, int stored);
    AppSettings *mAppSettings;
    QComboBox *mJpegCompression;
    QComboBox *mImportSize;
    QComboBox *mJpegCompressionGeneration;
    QComboBox *mFullscreenSize;
};
