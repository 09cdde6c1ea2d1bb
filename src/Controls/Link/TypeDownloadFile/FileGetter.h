#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// Runs the file pickers of a widget: a file or pictures chosen on disk, or
// a file already in the project. A file chosen on disk is imported into the
// project, whose working folders remember where it came from.
class FileGetter : public QObject
{
    Q_OBJECT
public:
    // What the last pick looked for.
    enum Kind { KIND_IMAGES = 1, KIND_FILE = 3 };

    // The widget served is the parent.
    explicit FileGetter(QWidget *widget);

    // Name filters of the file picker of getNewFile; none by default.
    void setNameFilters(const QStringList &filters) { mNameFilters = filters; }
    // "*.svg", "*.jpg", "*.jpeg", "*.png", "*.gif".
    static QStringList imageNameFilters();

    // Lets the user choose one file on disk (starting where the current
    // file was imported from) and imports it: uuidSelected then gives its uid.
    void getNewFile(const QString &currentUid);
    // Lets the user choose pictures on disk: filesSelected gives them.
    void getImages();
    // Lets the user choose a file of the project, the current one marked.
    void selectFileInProject(const QString &currentUid);

signals:
    void filesSelected(const QStringList &files);
    void uuidSelected(const QString &uid);
    void uuidSelected();

public slots:
    // Imports the file into the project.
    void onFileSelected(const QString &path);
    void onExistingFilesSelected(const QStringList &files);

private:
    // The dialog the widget lies in, else the main window.
    QWidget *dialogParent() const;
    // The start folder, replaced by the working folder when it exists.
    static QString startFolder(const QString &fallback, const QString &workingFolder);

    QPointer<QWidget> mWidget;
    int mKind = KIND_FILE;
    QStringList mNameFilters;
};
