#include "DockInspector.h"

#include "GeneralGui/EditorMainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

#include <QHBoxLayout>
#include <QIcon>

DockInspector::DockInspector(EditorMainWindow *parent) : QDockWidget(parent)
{
    setWindowIcon(QIcon());
    // An empty title-bar widget replaces the dock's own title bar. The dock
    // takes its title height from the widget's size hint: an empty layout
    // without margins makes that 0 rather than the invalid hint of a bare
    // widget.
    auto *titleBar = new QWidget(this);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleBar->resize(0, 0);
    setTitleBarWidget(titleBar);
    auto *inspector = new InspectorEditor(this);
    setWidget(inspector);
    GuiObjectHandler::instance()->setInspector(inspector);
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
}
