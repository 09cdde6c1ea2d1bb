#pragma once

#include "FileUtils.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

// Every file below the folder (hidden ones included), by path relative to it:
// the MD5 of its content and its modification time. Equal fingerprints mean
// that nothing below the folder was written.
inline QMap<QString, QString> folderFingerprint(const QString &folder)
{
    QMap<QString, QString> prints;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        prints.insert(path.mid(folder.size()),
                      FileUtils::md5(path) + QLatin1Char(' ') +
                          QFileInfo(path).lastModified().toString(Qt::ISODateWithMs));
    }
    return prints;
}
