/*
 * Stacks the tool bar, the width indicator and the view without margins or gaps, and registers the
 * view with GuiObjectHandler during construction, so it can be reached there once the constructor
 * returns.
 */
#include "CentralEditorWidget.h"

#include "EditorPixel/View.h"
#include "GeneralGui/EditorMainWindow.h"
#include "GeneralGui/MiniEditorToolbar.h"
#include "GeneralGui/WidthPageIndicatorWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

#include <QVBoxLayout>

CentralEditorWidget::CentralEditorWidget(EditorMainWindow *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setMinimumWidth(100);
    layout->addWidget(new MiniEditorToolbar(this));
    layout->addWidget(new WidthPageIndicatorWidget(this));
    mView = new View(this);
    layout->addWidget(mView);
    GuiObjectHandler::instance()->setView(mView);
}
