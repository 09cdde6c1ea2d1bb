/*
 * Lays out the editor window: inspector dock, page panel, central area.
 */
#include "EditorMainWindow.h"

#include "GeneralGui/CentralEditorWidget.h"
#include "GeneralGui/DockInspector.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/PageView.h"

#include <QHBoxLayout>

EditorMainWindow::EditorMainWindow(MainWindow *parent) : QMainWindow(parent)
{
    // QMainWindow makes itself a top-level window even with a parent; clearing the flags lets it
    // sit inside the main window.
    setWindowFlags(Qt::WindowFlags());
    addDockWidget(Qt::RightDockWidgetArea, new DockInspector(this));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageView(this));
    mCentralEditorWidget = new CentralEditorWidget(this);
    QSizePolicy policy = mCentralEditorWidget->sizePolicy();
    // With Minimum, the size hint is the least width and the area may grow.
    policy.setHorizontalPolicy(QSizePolicy::Minimum);
    mCentralEditorWidget->setSizePolicy(policy);
    layout->addWidget(mCentralEditorWidget);
    setCentralWidget(central);
}
