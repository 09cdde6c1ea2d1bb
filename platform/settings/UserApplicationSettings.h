#pragma once

#include "ConnexionWallet.h"
#include "DialogGeometryStore.h"
#include "Serializable.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// The user's own settings, shared by all projects: the recently opened
// projects, the main window's and the dialogs' geometry, the working folder
// and the interface language. One object per process (settings()); the
// application derives its own settings class from it, whose constructor sets
// its defaults and then calls load().
//
// Stored as one file in the user's configuration folder, written atomically
// by saveSettings(). A file that cannot be read is moved aside (kept as a
// backup beside it) and the defaults stay; when it cannot be moved aside,
// saving is refused so that it is never overwritten. A password or service
// key that an older file held in clear leaves it once a persistent password
// store took it on reading: the file is written again at once.
class UserApplicationSettings : public QObject, public Serializable, public DialogGeometryStore
{
    Q_OBJECT
    S_OBJECT(UserApplicationSettings)

public:
    // Most recent projects kept in the list.
    static constexpr int MAX_OPENED_PROJECTS = 20;

    explicit UserApplicationSettings(QObject *parent = nullptr);
    ~UserApplicationSettings() override;

    // The process-wide settings object (null until one is installed).
    static UserApplicationSettings *settings() { return mSettings; }
    // The settings file: "user_settings.xml" in the settings folder.
    static QString settingsFilePath();
    // Another settings folder than the user's configuration folder (tests);
    // empty restores the default.
    static void setSettingsFolder(const QString &folder);
    static QString settingsFolder();

    // Reads the stored settings over the current values. True when there is
    // nothing stored yet or the file was read.
    bool load(QString *error = nullptr);
    // Writes the settings (with the geometry of the restored main window).
    bool saveSettings(QString *error = nullptr);
    void sync() override;

    // Restores the main window's geometry; false when none was stored. The
    // window's geometry is stored again by every later saveSettings().
    bool restoreWindow(QWidget *window);

    // Recent projects: folder paths ending in "/", most recent first.
    void openProject(const QString &folder);
    QString lastOpenedProject() const;
    QStringList listOpenedProjects() const { return mOpenedProjects; }
    void renameProject(const QString &oldFolder, const QString &newFolder);
    void removeFromOpenedProjects(const QString &folder);

    // The folder the user chose for projects (empty: none chosen).
    QString workingFolder() const { return mWorkingFolder; }
    void setWorkingFolder(const QString &folder) { mWorkingFolder = folder; }
    // The interface language code the user chose (empty: none chosen).
    QString interfaceLanguage() const { return mInterfaceLanguage; }
    void setInterfaceLanguage(const QString &code) { mInterfaceLanguage = code; }

    // The server connections the user keeps (passwords in the password store).
    ConnexionWallet &connexionWallet() { return mConnexionWallet; }

    QByteArray dialogGeometry(const QString &key) const override;
    void setDialogGeometry(const QString &key, const QByteArray &geometry) override;

protected:
    // The process-wide object; the application's settings class installs itself here.
    static inline UserApplicationSettings *mSettings = nullptr;

    // True when the last read moved a password the file held in clear into
    // a persistent password store: the wallet's entries here, a derived
    // class's own records added.
    virtual bool movedLegacyPasswords() const { return mConnexionWallet.movedLegacyPasswords(); }

private:
    static QString normalizedFolder(const QString &folder);
    bool setAsideUnreadableFile(const QString &path, const QString &reason);

    QStringList mOpenedProjects;
    QByteArray mMainWindowGeometry;
    QMap<QString, QByteArray> mDialogGeometries;
    QString mWorkingFolder;
    QString mInterfaceLanguage;
    ConnexionWallet mConnexionWallet;
    QPointer<QWidget> mMainWindow;
    // Set when an unreadable settings file could not be set aside.
    bool mWritingRefused = false;
};
