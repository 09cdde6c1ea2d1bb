#pragma once

#include <QWidget>

class ProjectData;
class QComboBox;
class QGroupBox;
class TrApiModuleSettingsWidget_Base;

// The automatic translation section of the languages sheet: whether the
// project's texts are translated, from which language, what texts that
// follow the project do, and the translation plug-in's own settings. Edits
// the settings dialog's working copy (not owned); the plug-in's settings
// reach the user's settings only through applyUserSettings().
class AutoTranslationWidget : public QWidget
{
    Q_OBJECT

public:
    AutoTranslationWidget(QWidget *parent, ProjectData *projectData);

    // Writes the controls into the working copy and lets the plug-in's form
    // take its input; false when that input is not valid.
    bool save();
    // Writes the plug-in's settings (its service key) where they are kept;
    // false with the reason when they will not outlive the program.
    bool applyUserSettings(QString *error);

public slots:
    // Lists the project's languages again, keeping the chosen reference
    // while its iso code is still there.
    void refreshLangs();
    void onModify();

signals:
    void modified();

private:
    void selectData(QComboBox *combo, const QVariant &data);

    ProjectData *projectData;
    TrApiModuleSettingsWidget_Base *pluginWidget = nullptr;
    QGroupBox *mEnable;
    QComboBox *mReference;
    QComboBox *mStrategy;
};
