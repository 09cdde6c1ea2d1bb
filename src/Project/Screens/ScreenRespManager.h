#pragma once

#include "Project/Screens/ScreenResponsive.h"
#include "Singleton.h"

#include <QList>
#include <QObject>

// Holds the process-wide current screen, the width the editor shows and edits.
// Every change is announced in three steps (about to change, processing with
// the old and new screen, changed) so that listeners write back their state
// for the old screen before anything is reloaded for the new one.
class ScreenRespManager : public QObject, public Singleton<ScreenRespManager>
{
    Q_OBJECT
public:
    ScreenRespManager();
    ~ScreenRespManager() override;

    // The current screen; when none is stored yet, stores (silently) and
    // returns the widest work screen of the open project.
    ScreenResponsive current();
    void changeScreen(ScreenResponsive screen);
    // The open project's work screens; empty without a project.
    QList<ScreenResponsive> workScreens() const;

signals:
    void screenChangeProcessing(ScreenResponsive screen_before, ScreenResponsive screen_after);
    void screenAboutToChange();
    void screenChanged();
    void screenSettingsChanged();
    void loaded();

private slots:
    void onProjectLoad();

private:
    ScreenResponsive mCurrent;
};
