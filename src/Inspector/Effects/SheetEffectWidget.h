#pragma once

#include "DatasMultiPart/SheetDescriptor.h"
#include "Inspector/SheetWidget.h"
#include "Properties/AnimationProperty.h"

class AnimationBox;
class Label;

// The effect tab: the entrance animation of the selected component, chosen
// in an AnimationBox and previewed in the component's web view. Each choice
// is one property change of the component.
class SheetEffectWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetEffectWidget(QWidget *parent = nullptr);

    static SheetDescriptor descriptor();
    AnimationBox *animationBox() const { return mAnimationBox; }
    Label *infoLabel() const { return mInfoLabel; }

    void loadFromSelection(const SelectionChangeObject &selection) override;

public slots:
    // Plays the animation in the selected component's web view; the data
    // and the undo stack stay as they are.
    void onPreviewAnimation(AnimationProperty animation);

private:
    AnimationBox *mAnimationBox;
    Label *mInfoLabel;
};
