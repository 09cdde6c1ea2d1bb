#pragma once

#include <QWidget>

// The property inspector of the selected component, the widget of the
// right dock (DockInspector).
class InspectorEditor : public QWidget
{
    Q_OBJECT
public:
    explicit InspectorEditor(QWidget *parent);
};
