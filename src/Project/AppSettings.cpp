/*
 * Creates the settings object on demand and lists the values it stores. sync() adds this class's
 * values to the base's, each under its own key.
 */
#include "AppSettings.h"

#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "SContext.h"

#include <QCoreApplication>

AppSettings::AppSettings(QObject *parent) : UserApplicationSettings(parent)
{
    // Called here and not left to the base constructor, during which this class's members do not
    // exist yet and virtual calls would not reach its overrides.
    load();
}

AppSettings *AppSettings::instance()
{
    if (!mSettings) {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return nullptr;
        mSettings = new AppSettings(application);
    }
    // mSettings may hold an object of another settings class, for which the cast gives null.
    return dynamic_cast<AppSettings *>(mSettings);
}

QString AppSettings::defaultProjectsFolder()
{
    // No separator is added between the two names, so the result relies on pathDocuments() ending
    // with one.
    return ApplicationUtils::pathDocuments() + CoreApplicationUtils::applicationShortName() +
           QLatin1Char('/');
}

bool AppSettings::movedLegacyPasswords() const
{
    // True when either the base or the translation settings report a move; the latter are asked
    // only if the base reports none.
    return UserApplicationSettings::movedLegacyPasswords() ||
           mAutoTranslationAppSettings.movedLegacyApiKeys();
}

void AppSettings::sync()
{
    UserApplicationSettings::sync();
    SContext &c = context();
    c.sync(QStringLiteral("open_projects_dialog"), mOpenProjectsDialog);
    c.sync(QStringLiteral("import_last_folder"), mImportLastFolder);
    c.sync(QStringLiteral("export_last_folder"), mExportLastFolder);
    c.sync(QStringLiteral("export_flag_save_pubsettings"), mExportFlagSavePubSettings);
    c.sync(QStringLiteral("folder_new_project"), mFolderNewProject);
    c.sync(QStringLiteral("DisplayWarningMessage"), mDisplayWarningMessage);
    c.sync(QStringLiteral("TranslationMessageToolSettings"), mTranslationMessageToolSettings);
    c.sync(QStringLiteral("AutoTranslationAppSettings"), mAutoTranslationAppSettings);
    c.sync(QStringLiteral("ImageParameters"), mImageParameters);
}
