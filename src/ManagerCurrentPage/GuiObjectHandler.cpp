#include "GuiObjectHandler.h"

#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"

#include <QCoreApplication>

GuiObjectHandler::GuiObjectHandler(QObject *parent) : QObject(parent) {}

GuiObjectHandler *GuiObjectHandler::instance()
{
    static QPointer<GuiObjectHandler> handler;
    if (!handler)
        handler = new GuiObjectHandler(QCoreApplication::instance());
    return handler;
}

InspectorEditor *GuiObjectHandler::inspector() const
{
    return mInspector;
}

void GuiObjectHandler::setInspector(InspectorEditor *inspector)
{
    mInspector = inspector;
}

MainWindow *GuiObjectHandler::mainWindow() const
{
    return mMainWindow;
}

void GuiObjectHandler::setMainWindow(MainWindow *window)
{
    mMainWindow = window;
}
