#pragma once

#include "BaseTransfertSynchroLogger.h"

// The sync transfer log: the site as it should be on the server. A put holds
// the fingerprint of the generated file as it is in the site's folder.
// Nothing is queued while the log is not open.
class AppSynchroLoggerForTransfertLogger : public BaseTransfertSynchroLogger
{
public:
    // Opens the log on its file, for the site generated into siteRoot.
    void open(const QString &filePath, const QString &siteRoot);
    void close() { mOpened = false; }
    bool isOpened() const { return mOpened; }
    QString siteRoot() const { return mSiteRoot; }

    // Queues the upload of the site's file, fingerprinted as it is now: by
    // the given MD5 (hexadecimal) of the content just written there, else
    // read from the file. False when the log is not open or the path is
    // refused (logged).
    bool addPut(const QString &path, const QString &md5 = QString());
    // Queues the removal of the path from the server; false as addPut.
    bool addRemove(const QString &path);

private:
    // Whether a path may be queued: the log is open and the path stays in
    // the site's folder (a refused path is logged).
    bool canQueue(const QString &path) const;

    QString mSiteRoot;
    bool mOpened = false;
};
