#pragma once

#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "Inspector/GroupBoxExpandableInspector.h"

// A code record in a collapsible box: the header's check box is the record's
// "enabled" switch, the content its code editor. Every change is announced
// by modified().
class HtmlCodeBox : public GroupBoxExpandableInspector
{
    Q_OBJECT

public:
    explicit HtmlCodeBox(QWidget *parent = nullptr);

    // The title, description and edit button of the kind.
    void setCodeKind(HtmlCodeWidget::CodeKind kind);
    // Binds the box to the record (not owned) and shows it, without announcing it.
    void setHtmlCode(HtmlCode *code);
    HtmlCodeWidget *codeWidget() const { return mWidget; }

private:
    HtmlCodeWidget *mWidget;
};
