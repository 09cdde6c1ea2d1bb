#pragma once

#include "CustomMainToolBarWidget.h"

class QComboBox;

// The tool bar's zoom chooser: one entry per zoom of the editing view, from
// 25 to 300 %. A choice announces the zoom to the view
// (GuiEditorSignalConnector::viewEditorZoomChange); a zoom the view sets by
// itself is shown without being announced again.
class ZoomWidget : public CustomMainToolBarWidget
{
    Q_OBJECT
public:
    explicit ZoomWidget(QWidget *parent);

    QComboBox *comboBox() const { return mComboBox; }

public slots:
    void onZoomChange();
    // Steps to the next entry; nothing at the last one.
    void onZoomIn();
    // Steps to the previous entry down to 50 %: 25 % is only chosen in the list.
    void onZoomOut();
    // Shows the entry of the view's zoom (a factor, 1.0 for 100 %), or none
    // when no entry has it.
    void onZoomForcedToChangeFromView(double zoom);
    // Follows the zoom requests of the editor and the view's own zooms.
    void onProjectLoad();

private:
    QComboBox *mComboBox;
};
