/*
 * Hands out one shared relay; the QPointer turns null when the application deletes it, so a later
 * call creates another.
 */
#include "GuiEditorSignalConnector.h"

#include <QCoreApplication>
#include <QPointer>

GuiEditorSignalConnector::GuiEditorSignalConnector(QObject *parent) : QObject(parent) {}

GuiEditorSignalConnector *GuiEditorSignalConnector::instance()
{
    static QPointer<GuiEditorSignalConnector> connector;
    if (!connector)
        connector = new GuiEditorSignalConnector(QCoreApplication::instance());
    return connector;
}
