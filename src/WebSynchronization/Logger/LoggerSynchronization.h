#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

class Project;

// The change log of one generation target of the project (the preview or the
// publication): the files written for each sync key, and the keys met during
// the current run. Child of the project.
class LoggerSynchronization : public QObject
{
    Q_OBJECT
public:
    enum Mode { MODE_PREVIEW = 1, MODE_PUBLICATION = 2 };

    LoggerSynchronization(Project *project, int mode);

    int mode() const { return mMode; }
    Project *project() const { return mProject; }

    // True when the key is not empty and files were recorded for it.
    bool hasKey(const QString &key) const;
    bool isKeyMet(const QString &key) const { return mKeysMet.contains(key); }
    void markKeyMet(const QString &key) { mKeysMet.insert(key); }
    // Records the files (relative to the generation folder) written for the key.
    bool setGeneratedFiles(const QString &key, const QStringList &files);
    // Forgets every record, so that the next run generates everything again.
    void clear();

private:
    Project *mProject;
    int mMode;
    QMap<QString, QStringList> mItems;
    QSet<QString> mKeysMet;
};
