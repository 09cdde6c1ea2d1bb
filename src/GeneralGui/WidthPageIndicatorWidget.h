#pragma once

#include "EditorPixel/ViewEditorZoomChangeInfo.h"

#include <QWidget>

class CentralEditorWidget;

// The thin band above the editing view with a bar as wide as the current
// screen at the view's zoom, aligned with the page's left edge and labelled
// with the screen's name and width. Follows screen, zoom and scroll changes,
// and the load of a project.
class WidthPageIndicatorWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;

    explicit WidthPageIndicatorWidget(CentralEditorWidget *parent);

public slots:
    void onZoomChange(ViewEditorZoomChangeInfo infos);

protected:
    void paintEvent(QPaintEvent *event) override;
};
