#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class TextWrappingProperties;
class TextWrappingWidget;

// The inspector box that turns text wrapping on and off for a component:
// its header check box switches wrapping, its content chooses the mode and
// the margin. Writes the mode into the bound properties, then emits
// modified().
class TextWrappingBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit TextWrappingBox(QWidget *parent = nullptr);

    TextWrappingWidget *wrappingWidget() const { return mContent; }
    // The properties the box writes into; not owned.
    void bind(TextWrappingProperties *properties) { mProperties = properties; }

signals:
    void marginChanged();

public slots:
    void onToggled(bool checked);
    void onValueChange();

private:
    // The mode of the list's current entry.
    int currentMode() const;

    TextWrappingWidget *mContent;
    TextWrappingProperties *mProperties = nullptr;
};
