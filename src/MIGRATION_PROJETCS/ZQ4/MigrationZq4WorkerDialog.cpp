#include "MigrationZq4WorkerDialog.h"

#include "MigrationZq4Worker.h"

MigrationZq4WorkerDialog::MigrationZq4WorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, QString(), ProgressBar | CancelButton)
{}

int MigrationZq4WorkerDialog::exec()
{
    QVariantMap map;
    map.insert(QStringLiteral("infos"), QVariant::fromValue(mInfos));
    const int result = ThreadWorkerDialog::exec(map, &migrationZq4Worker);
    mSuccess = map.value(QStringLiteral("success")).toBool();
    mErrorMessage = map.value(QStringLiteral("error_message")).toString();
    mWarnings = map.value(QStringLiteral("warnings")).toStringList();
    mInterrupted = map.value(QStringLiteral("is_interrupted")).toBool();
    return result;
}

bool launchZq4Migration(QWidget *parent, const InfoMigrationZq4WorkerDialog &infos, QString *error,
                        QStringList *warnings)
{
    MigrationZq4WorkerDialog dialog(parent);
    dialog.setProcessingInfos(infos);
    dialog.exec();
    *error = dialog.isInterrupted() ? QString() : dialog.errorMessage();
    *warnings = dialog.warnings();
    return dialog.isSuccess();
}
