#include "MigrationMosslagWorkerDialog.h"

MigrationMosslagWorkerDialog::MigrationMosslagWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("Mosslat project migration"))
{}

int MigrationMosslagWorkerDialog::exec()
{
    QVariantMap map;
    map.insert(QStringLiteral("source_folder"), mFolders.first);
    map.insert(QStringLiteral("destination_folder"), mFolders.second);
    // The conversion of Mosslat documents is not part of this program yet:
    // the job reports it instead of pretending to have migrated anything.
    const int result = ThreadWorkerDialog::exec(map, [](QVariantMap &jobMap) {
        jobMap.insert(QStringLiteral("success"), false);
        jobMap.insert(QStringLiteral("error_message"),
                      tr("The migration of Mosslat projects is not available."));
    });
    mSuccess = map.value(QStringLiteral("success")).toBool();
    mErrorMessage = map.value(QStringLiteral("error_message")).toString();
    return result;
}

void launchMosslatMigration(QWidget *parent, const QPair<QString, QString> &folders)
{
    MigrationMosslagWorkerDialog dialog(parent);
    dialog.setProcessingInfos(folders);
    dialog.exec();
}
