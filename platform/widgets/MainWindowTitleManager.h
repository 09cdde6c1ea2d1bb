#pragma once

#include "Singleton.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// Writes the main window's title: the sub title (the open project's folder
// name), then the application name, with the modified mark while changes are
// pending ("Site* - Trevandi").
class MainWindowTitleManager : public QObject, public Singleton<MainWindowTitleManager>
{
    Q_OBJECT

public:
    // The window is not owned; the manager forgets it when it is destroyed.
    void setMainWindow(QWidget *window);
    QWidget *mainWindow() const { return mMainWindow; }
    void setSubTitle(const QString &subTitle);
    QString subTitle() const { return mSubTitle; }
    void setModificationPending(bool pending);
    bool isModificationPending() const { return mModificationPending; }

    // The title as written ("[*]" stands for the modified mark).
    QString title() const;

private:
    void refresh();

    QPointer<QWidget> mMainWindow;
    QString mSubTitle;
    bool mModificationPending = false;
};
