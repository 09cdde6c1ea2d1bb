#pragma once

#include <QMap>
#include <QObject>
#include <QTemporaryDir>

class Project;

// Reduced copies of the project's large pictures, for the editor: it never
// shows more than about 360,000 pixels of a picture. The copies live in a
// temporary folder removed with the cache. Child of the project.
class ProjectCache : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_EDITOR_PIXELS = 360000;

    explicit ProjectCache(Project *project);

    // The picture to show for source: a reduced copy of a large JPEG or PNG
    // picture (made once, then reused), the source itself otherwise or when
    // the copy cannot be written.
    QString reducedImagePath(const QString &source);
    // The temporary folder of the reduced copies.
    QString folderPath() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
    QMap<QString, QString> mReduced; // source path -> reduced copy
};
