#pragma once

#include <QFileDialog>

// The dialog of every file and folder picker of the program. It is Qt's own
// dialog whatever the desktop offers (the desktop's may rename and remove),
// and it shows the disk read-only: no rename, removal or new folder, by menu,
// key or button. So no picker moves or removes a folder that another
// instance of the program has open as its project. A file to write is still
// chosen by typing its new name (AcceptSave).
class FilePickerDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit FilePickerDialog(QWidget *parent, const QString &caption = QString(),
                              const QString &directory = QString(), const QString &filter = QString());

    // The existing folder chosen, starting in directory; empty when cancelled.
    static QString getExistingDirectory(QWidget *parent, const QString &directory);
    // The existing file chosen under the name filter, starting in directory;
    // empty when cancelled.
    static QString getOpenFileName(QWidget *parent, const QString &directory,
                                   const QString &filter = QString());

    // Runs the dialog: the first path chosen, empty when cancelled.
    QString choose();
};
