/*
 * Keeps the main widgets in guarded pointers for other code to fetch. A setter replaces the
 * pointer without any signal, so code connected to a widget has to connect again once another is
 * registered.
 */
#include "GuiObjectHandler.h"

#include "EditorPixel/View.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/PageView.h"

#include <QCoreApplication>

GuiObjectHandler::GuiObjectHandler(QObject *parent) : QObject(parent) {}

GuiObjectHandler *GuiObjectHandler::instance()
{
    static QPointer<GuiObjectHandler> handler;
    // The guarded pointer turns null when the application object deletes its child, so a later
    // call creates a new handler instead of returning a dangling one.
    if (!handler)
        handler = new GuiObjectHandler(QCoreApplication::instance());
    return handler;
}

View *GuiObjectHandler::view() const
{
    return mView;
}

void GuiObjectHandler::setView(View *view)
{
    mView = view;
}

Scene *GuiObjectHandler::editorScene() const
{
    return mView ? mView->editorScene() : nullptr;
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

PageView *GuiObjectHandler::pageView() const
{
    return mPageView;
}

void GuiObjectHandler::setPageView(PageView *pageView)
{
    mPageView = pageView;
}
