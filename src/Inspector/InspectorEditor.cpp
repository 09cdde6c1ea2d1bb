#include "InspectorEditor.h"

InspectorEditor::InspectorEditor(QWidget *parent) : QWidget(parent) {}
