#pragma once

// Complete for the signal pageCreated: its queued and spied deliveries need the QObject type.
#include "Project/BasePage.h"
#include "Project/InfoProcessingProjectInit.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Project;
class QWidget;

// Process-wide holder of the open project. Everything reaches the open project
// through it and listens to its signals rather than to the project's, so that
// connections survive a change of project. Owns the open project.
class ProjectProxyGlobal : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, with the application object as parent.
    static ProjectProxyGlobal *instance();
    static Project *currentProject();
    // Calls the setter with whether a project is open: now, then each time
    // one is loaded or closed, while the receiver lives (the entries that
    // need a project follow it so).
    static void followOpenProject(QObject *receiver, const std::function<void(bool)> &setter);
    // Enables the entry (a widget or an action) exactly while a project is
    // open: an entry that acts on the project does nothing without one.
    template<class Entry> static void enableWhileProjectOpen(Entry *entry)
    {
        followOpenProject(entry, [entry](bool open) { entry->setEnabled(open); });
    }

    // Opens the project folder in place of the open project: locks the new
    // folder and checks its project document first, so that the open project
    // stays open when the new one cannot be opened; then closes the open
    // project (closeProjectOrOfferDiscard), loads the new one behind the
    // modal loading dialog (parent: the widget) and shows the load's
    // warnings. False with the reason (file and cause) in error when the new
    // project could not be opened.
    bool openProject(QWidget *parent, const InfoProcessingProjectInit &infos, const QString &folderPath,
                     QString *error);
    // Writes and closes the open project (closed() is emitted first). When
    // it cannot be written the project stays open and error tells why.
    bool closeProject(QString *error = nullptr);
    // closeProject(); when the project cannot be written, the user is told
    // why and offered to close it without saving (its files then stay as
    // they were last written). False, with the reason, when it stays open.
    bool closeProjectOrOfferDiscard(QWidget *parent, QString *error = nullptr);
    // Stores the project and relays its signals through the proxy's own.
    void setCurrentProject(Project *project);

signals:
    void aboutToBeLoaded();
    void loaded();
    // Heard before the open project is written for its closing: whatever
    // holds a change not yet handed to the project hands it over now, so
    // that it is written then, while a failure still leaves all as it was.
    void aboutToClose();
    void closed();
    void pageCreated(BasePage *page);
    void pageRemoved(const QString &uid);
    void screenSettingsChanged();
    void langSettingsChanged();

private:
    explicit ProjectProxyGlobal(QObject *parent);
    // The one way out of an open project: emits closed(), then closes the
    // project, written (save) or left as last written, and forgets it; the
    // project is deleted later through the event loop. False, with the
    // reason, when it cannot be written: it then stays open.
    bool endProject(bool save, QString *error);
    // No project open from now on: the window's title no longer names one.
    void forgetProject();

    QPointer<Project> mProject;
};
