#include "CentralEditorWidget.h"

#include "GeneralGui/EditorMainWindow.h"

CentralEditorWidget::CentralEditorWidget(EditorMainWindow *parent) : QWidget(parent) {}
