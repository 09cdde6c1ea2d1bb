#pragma once

#include <QWidget>

class AssociationLayerItemWidget;
class Label;

// The layer association panel under the page trees: a title and one row per
// layer kind (top, bottom) showing the current page's layer and opening the
// layer menu. Enabled only while a page (not a template) is current.
class AssociationLayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AssociationLayerWidget(QWidget *parent = nullptr);

    void refresh();

private:
    AssociationLayerItemWidget *mTopLayer;
    AssociationLayerItemWidget *mBottomLayer;
    Label *mTitle;
};
