#include "SettingsProjectDialog.h"

#include "BaseProjectSheet.h"
#include "ColorUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "MessageBoxKalve.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/HtaccessProjectSheet.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/RestrictedAccessProjectSheet.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

SettingsProjectDialog::SettingsProjectDialog(QWidget *parent, Project *project)
    : Dialog(parent), mProject(project)
{
    setWindowTitle(dialogTitle());
    mWorkingCopy.slowCopy(project->projectData());

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    mCategories = new QListWidget(this);
    mCategories->setObjectName(QStringLiteral("list_categories"));
    mCategories->setMaximumWidth(240);
    row->addWidget(mCategories);
    mPages = new QStackedWidget(this);
    row->addWidget(mPages, 1);
    connect(mCategories, &QListWidget::currentRowChanged, mPages, &QStackedWidget::setCurrentIndex);

    addSheet(new PublicationSettingsProjectSheet(tr("Publication settings"), &mWorkingCopy, this),
             tr("Publish your site with thanks your FTP parameters"),
             PublicationSettingsProjectSheet::shortcut());
    addSheet(new RestrictedAccessProjectSheet(tr("Restricted access"), &mWorkingCopy, this),
             tr("Restricted access description"), QString());
    addSheet(new HtaccessProjectSheet(tr("Htaccess file edition"), &mWorkingCopy, this), QString(),
             HtaccessProjectSheet::shortcut());
    mCategories->setCurrentRow(0);
    addDialogBox_OkCancel(layout);
    enableAutoSaveGeometry();
}

QString SettingsProjectDialog::dialogTitle()
{
    return tr("Global website settings");
}

int SettingsProjectDialog::execOnSheet(QWidget *parent, const QString &sheetKey)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project) {
        LOG_RECORD(LogRecord::Failure) << "SettingsProjectDialog::execOnSheet without an open project";
        return 0;
    }
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    int result = 0;
    {
        SettingsProjectDialog dialog(parent, project);
        if (!sheetKey.isEmpty())
            dialog.setCurrentSheetShortcut(sheetKey);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted) {
        if (Scene *scene = GuiObjectHandler::instance()->editorScene())
            scene->actionsHandler()->unselectAllElements();
        if (LanguageManager *languages = LanguageManager::instance())
            emit languages->langConfigurationChanged();
    }
    return result;
}

bool SettingsProjectDialog::setCurrentSheetShortcut(const QString &key)
{
    BaseProjectSheet *sheet = mShortcuts.value(key);
    if (!sheet)
        return false;
    mCategories->setCurrentRow(mSheets.indexOf(sheet));
    return true;
}

BaseProjectSheet *SettingsProjectDialog::currentSheet() const
{
    return mSheets.value(mCategories->currentRow());
}

void SettingsProjectDialog::addSheet(BaseProjectSheet *sheet, const QString &subtitle,
                                     const QString &shortcut)
{
    auto *page = new QWidget(mPages);
    auto *layout = new QVBoxLayout(page);
    auto *subtitleLabel = new QLabel(subtitle, page);
    subtitleLabel->setWordWrap(true);
    layout->addWidget(subtitleLabel);
    sheet->setParent(page);
    layout->addWidget(sheet, 1);
    mPages->addWidget(page);
    mCategories->addItem(sheet->title());
    // A setting worth knowing about is named under the sheet's title.
    SettingsSheetCheckInfos infos;
    if (sheet->checkInformationSettings(&infos)) {
        QListWidgetItem *item = mCategories->item(mCategories->count() - 1);
        item->setText(sheet->title() + QLatin1Char('\n') + infos.text());
        if (infos.customColorSubtitle() >= 0)
            item->setForeground(ColorUtils::bootstrapColorText(infos.customColorSubtitle()));
    }
    mSheets.append(sheet);
    if (!shortcut.isEmpty())
        mShortcuts.insert(shortcut, sheet);
}

void SettingsProjectDialog::accept()
{
    for (int i = 0; i < mSheets.size(); ++i) {
        SettingsSheetValidationStatus status;
        if (mSheets.at(i)->validAndSave(&status))
            continue;
        mCategories->setCurrentRow(i);
        if (!status.errorString.isEmpty())
            MessageBoxKalve::warning(this, QString(), status.errorString);
        return;
    }
    ProjectData &document = mProject->projectData();
    const bool siteFilesChanged =
        !document.htaccess().equals(mWorkingCopy.htaccess()) ||
        !document.htaccessSyncInstance().equals(mWorkingCopy.htaccessSyncInstance()) ||
        !document.sitemapProperties().equals(mWorkingCopy.sitemapProperties());
    if (siteFilesChanged) {
        if (!document.sitemapProperties().equals(mWorkingCopy.sitemapProperties()))
            setNewUpdateUuid(&mWorkingCopy.sitemapSyncInstance());
        document.htaccess() = mWorkingCopy.htaccess();
        document.htaccessSyncInstance() = mWorkingCopy.htaccessSyncInstance();
        document.sitemapProperties() = mWorkingCopy.sitemapProperties();
        document.sitemapSyncInstance() = mWorkingCopy.sitemapSyncInstance();
    }
    ProjectPublicationSettings &publication = document.publicationSettings();
    const bool publicationChanged = !publication.equals(mWorkingCopy.publicationSettings());
    const bool restrictedAccessChanged = !document.restrictedAccess().equals(mWorkingCopy.restrictedAccess());
    const bool messagesChanged = !document.localizedMessages().equals(mWorkingCopy.localizedMessages());
    const bool commonPhpChanged =
        !document.pageCommonPhpSyncInstance().equals(mWorkingCopy.pageCommonPhpSyncInstance());
    publication = mWorkingCopy.publicationSettings();
    document.restrictedAccess().slowCopy(mWorkingCopy.restrictedAccess());
    document.localizedMessages().slowCopy(mWorkingCopy.localizedMessages());
    document.pageCommonPhpSyncInstance().slowCopy(mWorkingCopy.pageCommonPhpSyncInstance());
    // The common PHP file of the protected pages holds the accounts.
    if (restrictedAccessChanged)
        setNewUpdateUuid(&document.pageCommonPhpSyncInstance());
    if (publicationChanged) {
        LOG_RECORD(LogRecord::Trace) << "refreshAllCurrentSite";
        ProjectCommands::forceRebuildWebsite(mProject);
    }
    if (publicationChanged || restrictedAccessChanged || messagesChanged || commonPhpChanged ||
        siteFilesChanged) {
        mProject->setMarkedAsModified();
        QString error;
        if (!mProject->save(&error))
            MessageBoxKalve::warning(this, QString(), error);
    }
    Dialog::accept();
}
