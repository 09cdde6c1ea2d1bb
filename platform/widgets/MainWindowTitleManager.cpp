/*
 * Stores the sub title, the pending flag and the window. Each setter ends in refresh(), so values
 * set before there is a window are written once setMainWindow() gives one.
 */
#include "MainWindowTitleManager.h"

#include <QCoreApplication>

void MainWindowTitleManager::setMainWindow(QWidget *window)
{
    mMainWindow = window;
    refresh();
}

void MainWindowTitleManager::setSubTitle(const QString &subTitle)
{
    mSubTitle = subTitle;
    refresh();
}

void MainWindowTitleManager::setModificationPending(bool pending)
{
    mModificationPending = pending;
    refresh();
}

QString MainWindowTitleManager::title() const
{
    const QString application = QCoreApplication::applicationName();
    if (mSubTitle.isEmpty())
        return application + QStringLiteral("[*]");
    return mSubTitle + QStringLiteral("[*] - ") + application;
}

void MainWindowTitleManager::refresh()
{
    if (!mMainWindow)
        return;
    // The title goes first: Qt warns when a window is marked modified while its title lacks the
    // "[*]" placeholder.
    mMainWindow->setWindowTitle(title());
    mMainWindow->setWindowModified(mModificationPending);
}
