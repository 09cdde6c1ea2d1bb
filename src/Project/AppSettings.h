#pragma once

#include "Project/ImageParametersAppSettings.h"
#include "TrApiAppSettings.h"
#include "TranslationMessageTool/TranslationMessageToolSettings.h"
#include "UserApplicationSettings.h"

// The user's settings of this application, shared by all projects: the base's
// recent projects and geometry, then the start-up choices, the folders last
// used, the translation tools' settings and the picture parameters. One
// object per process, child of the application object, created when the
// application object is built (see registerStartupRoutines).
class AppSettings : public UserApplicationSettings
{
    S_OBJECT(AppSettings)
public:
    // The process-wide object, created (and loaded) on the first call once
    // the application object exists; null before it, or when a settings
    // object of another class was installed.
    static AppSettings *instance();

    // The documents folder followed by the application's short name and "/".
    static QString defaultProjectsFolder();

    bool openProjectsDialog() const { return mOpenProjectsDialog; }
    void setOpenProjectsDialog(bool on) { mOpenProjectsDialog = on; }
    QString importLastFolder() const { return mImportLastFolder; }
    void setImportLastFolder(const QString &folder) { mImportLastFolder = folder; }
    QString exportLastFolder() const { return mExportLastFolder; }
    void setExportLastFolder(const QString &folder) { mExportLastFolder = folder; }
    bool exportKeepsPublicationSettings() const { return mExportFlagSavePubSettings; }
    void setExportKeepsPublicationSettings(bool on) { mExportFlagSavePubSettings = on; }
    QString newProjectFolder() const { return mFolderNewProject; }
    void setNewProjectFolder(const QString &folder) { mFolderNewProject = folder; }
    bool displayWarningMessage() const { return mDisplayWarningMessage; }
    void setDisplayWarningMessage(bool on) { mDisplayWarningMessage = on; }
    TranslationMessageToolSettings &translationMessageToolSettings()
    {
        return mTranslationMessageToolSettings;
    }
    TrApiAppSettings &autoTranslationSettings() { return mAutoTranslationAppSettings; }
    ImageParametersAppSettings &imageParameters() { return mImageParameters; }

    void sync() override;

protected:
    bool movedLegacyPasswords() const override;

private:
    explicit AppSettings(QObject *parent);

    bool mOpenProjectsDialog = true;
    QString mImportLastFolder;
    QString mExportLastFolder;
    // Archives leave the publication settings (server accounts) out unless
    // the user keeps them.
    bool mExportFlagSavePubSettings = false;
    QString mFolderNewProject;
    bool mDisplayWarningMessage = true;
    TranslationMessageToolSettings mTranslationMessageToolSettings;
    TrApiAppSettings mAutoTranslationAppSettings;
    ImageParametersAppSettings mImageParameters;
};
