#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class StickyMenuProperties;
class StickyMenuWidget;

// The "Sticky menu options" box: its header pins the bar or button, its
// content sets the pinned look. Every change of either is written back into
// the bound record as a whole (onModify) before the box's modified().
class StickyMenuBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit StickyMenuBox(QWidget *parent = nullptr);

    // The record edited from now on (not owned; it must outlive the binding),
    // shown without a signal.
    void setProperty(StickyMenuProperties *property);
    StickyMenuWidget *content() const { return mContent; }

public slots:
    void onModify();

private:
    StickyMenuWidget *mContent;
    StickyMenuProperties *mProperty = nullptr;
};
