#pragma once

#include "GeneralGui/BasePageTreeWidget.h"

// The templates tree of the page panel: the project's template layers as a
// flat list, the masters first. Its items can be dragged onto a page of
// the pages tree; nothing can be dropped on it. Emptied when the project
// closes.
class TemplateTreeWidget : public BasePageTreeWidget
{
    Q_OBJECT
public:
    explicit TemplateTreeWidget(QWidget *parent = nullptr);

public slots:
    void onProjectLoad();
};
