#pragma once

#include "InfoMigrationZq4WorkerDialog.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/ResourceAddedStatus.h"
#include "Zq4ProjectReader.h"
#include "Zq4TemplateBackground.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

class MigrationXmlDocument;
class Project;
class ThreadWorker;

// Turns an old ZQ4 site into a new project of this program, written into a
// new folder; the old folder is only read, and a run that does not end
// (stopped by the user, or failed) removes the new folder. Made and run on
// the job's worker thread; the new project is its child and lives on that
// thread.
class MigrationZq4MainProcess : public QObject
{
    Q_OBJECT
public:
    // Folders below the site folder.
    static const QString PAGES_FOLDER;
    static const QString FILES_FOLDER;
    static const QString IMAGES_FOLDER;

    explicit MigrationZq4MainProcess(QObject *parent = nullptr);
    ~MigrationZq4MainProcess() override;

    void setInfos(const InfoMigrationZq4WorkerDialog &infos) { mInfos = infos; }
    bool keepFormatting() const { return mInfos.keepFormatting; }
    // The worker the run reports its progress to and takes its stop request
    // from; none by default.
    void setWorker(ThreadWorker *worker) { mWorker = worker; }

    // The whole migration. False with errorMessage() when the site cannot be
    // read or the new project cannot be written, and false with
    // isInterrupted() when the user stopped it; files that are refused or
    // missing are left out with a warning.
    bool processFolder();
    // Whether the user asked the run to stop, looked at between pages and
    // between components; once true, the run stops.
    bool checkInterruption();
    bool isInterrupted() const { return mInterrupted; }
    void setError(const QString &message);
    QString errorMessage() const { return mErrorMessage; }
    // Something left out of the new project; logged.
    void addWarning(const QString &message);
    QStringList warnings() const { return mWarnings; }

    // Opens a file of the site (its path relative to the site folder) once
    // it lies inside the site folder, links followed.
    bool openSourceFile(MigrationXmlDocument &document, const QString &relativePath, QString *error);
    // Adds the picture of the images folder, respectively the file of the
    // downloadable files' folder, with that old name to the new project's
    // resources; a status without uid when it is not imported.
    ResourceAddedStatus importImage(const QString &oldName);
    ResourceAddedStatus importFile(const QString &oldName);
    // The path of the file with that old name in the folder (IMAGES_FOLDER,
    // FILES_FOLDER) of the site; empty, with a warning, when the name is not
    // one file name of that folder or the file is missing or not a regular
    // file.
    QString sourceFilePath(const QString &folder, const QString &oldName);

    // The uid given to the document of the old page or template file.
    QString pageUid(const QString &fileName) const { return mPageUids.value(fileName); }
    Zq4TemplateBackground templateBackground(const QString &templateUid,
                                             const Zq4TemplateBackground &defaultBackground = {}) const
    {
        return mTemplateBackgrounds.value(templateUid, defaultBackground);
    }
    void setTemplateBackground(const QString &templateUid, const Zq4TemplateBackground &background)
    {
        mTemplateBackgrounds.insert(templateUid, background);
    }
    // Whether no other page took the file name (case ignored); an empty name
    // is free.
    bool claimPageFileName(const QString &fileName);

    Project *project() const { return mProjectReader.project(); }

private:
    bool createProject();
    // Fills the created project and writes it; false when it stopped.
    bool fillProject();
    void readPageFiles();
    void readPageFile(const QString &fileName);
    void completePages();
    void createVirtualFolders();
    ResourceAddedStatus importResource(int type, const QString &folder, const QString &oldName);

    QString mErrorMessage;
    QStringList mWarnings;
    InfoMigrationZq4WorkerDialog mInfos;
    ThreadWorker *mWorker = nullptr;
    bool mInterrupted = false;
    QMap<QString, QString> mPageUids;
    QMap<QString, Zq4TemplateBackground> mTemplateBackgrounds;
    QSet<QString> mPageFileNames;
    QString mSourceFolder;
    QString mDestinationFolder;
    ImageParametersAppSettings mImageParameters;
    Zq4ProjectReader mProjectReader;
};
