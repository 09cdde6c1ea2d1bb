#pragma once

#include "InfoProcessingMigrationMosslag.h"

#include <QObject>

#include <memory>

class MosslatProjectReader;
class Project;
class ThreadWorker;

// Reads a Mosslat project page by page into grid layouts and releases them:
// the source folder is only read and nothing is written anywhere, the
// target folder included. Made and run on the job's worker thread; the
// in-memory project is its child.
class MigrationMosslatMainProcess : public QObject
{
    Q_OBJECT
public:
    // Folders of the page files below the project folder, read in this order.
    static const QString PAGES_FOLDER;
    static const QString SUB_PAGES_FOLDER;

    explicit MigrationMosslatMainProcess(QObject *parent = nullptr);
    ~MigrationMosslatMainProcess() override;

    void setInfo(const InfoProcessingMigrationMosslag &info) { mInfo = info; }
    // The worker the reading reports its progress to and takes its stop
    // request from, looked at between pages and between a page's rows and
    // blocks; none by default.
    void setWorker(ThreadWorker *worker) { mWorker = worker; }

    // The job; false when the source is not a Mosslat project.
    bool processFolder();
    QString errorMessage() const { return mErrorMessage; }
    // The in-memory project of the target folder; null before processFolder().
    Project *project() const { return mProject; }

private:
    bool checkSourceFolder();
    void createProject();
    bool processPages();
    void setError(const QString &message);

    InfoProcessingMigrationMosslag mInfo;
    ThreadWorker *mWorker = nullptr;
    QString mSourceFolder;
    QString mTargetFolder;
    Project *mProject = nullptr;
    std::unique_ptr<MosslatProjectReader> mProjectReader;
    QString mErrorMessage;
};
