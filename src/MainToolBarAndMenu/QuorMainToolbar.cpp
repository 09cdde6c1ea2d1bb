#include "QuorMainToolbar.h"

#include "EditorPixel/Scene.h"
#include "GeneralGui/MainWindow.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

QuorMainToolbar::QuorMainToolbar(MainWindow *parent) : QToolBar(parent) {}

void QuorMainToolbar::addNewComponentThroughClick(const QByteArray &xml)
{
    if (Scene *scene = GuiObjectHandler::instance()->editorScene())
        scene->addComponentFromClick(xml);
}
