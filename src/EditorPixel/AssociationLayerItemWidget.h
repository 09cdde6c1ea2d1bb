#pragma once

#include <QWidget>

class Button;
class Label;

// One row of the layer association panel: the layer of its kind (0 top,
// 1 bottom) that the current page uses, with the layer's editor colour as a
// swatch, or a prompt to choose one; the button and a click on the name open
// the layer chooser. Empty while no page (or a template) is current.
class AssociationLayerItemWidget : public QWidget
{
    Q_OBJECT
public:
    AssociationLayerItemWidget(QWidget *parent, int layerKind);

    // Shows the current page's layer of the row's kind.
    void refresh();

public slots:
    // Runs the layer chooser at the mouse cursor, then refreshes.
    void associateLayer();

private:
    Label *mLabelName;
    Label *mLabelColor;
    int mTypeLayer;
    Button *mButton;
};
