#pragma once

#include <QString>

class QWidget;

// The working folder: where the user keeps projects. The user's choice is
// stored in the user settings; without a choice it is the default folder
// (the documents folder + the application's short name + "/", unless the
// application sets another).
class WorkingProjectFolderHelper
{
public:
    // The current working folder, with or without the final "/".
    static QString getCustomFolder(bool withEndSlash = true);
    // Reads the working folder again from the user settings.
    static void updatePathProjectAccordingRegistry();
    // Makes sure the working folder exists and can be written; when it
    // cannot, tells the user and goes back to the default folder, which is
    // then checked in turn. False when no usable folder is left.
    static bool checkWorkingFolderAndChangeIfNoAccess(QWidget *parent);
    // Stores the user's choice (empty: the default folder) in the user settings.
    static void setCustomFolder(const QString &folder);

    static QString defaultFolder();
    static void setDefaultFolder(const QString &folder);

private:
    static bool canWriteInFolder(const QString &folder);
};
