#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class AnimationProperty;
class AnimationWidget;

// The "Animation" box of the effect tab: its header turns the entrance
// animation on or off, its content chooses and previews it. One modified()
// per edit; binding emits nothing.
class AnimationBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit AnimationBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on.
    void bindProperty(AnimationProperty *property);
    // The preview button, hidden for the kinds that cannot replay an animation.
    void setPreviewVisible(bool visible);
    AnimationWidget *contentWidget() const { return mContent; }

signals:
    void previewRequested(const AnimationProperty &animation);

private:
    AnimationWidget *mContent;
};
