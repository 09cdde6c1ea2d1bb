#pragma once

class InspectorEditor;
class QWidget;

// The first InspectorEditor among the widget's parents, or null.
InspectorEditor *findParentInspectorEditor(QWidget *widget);
