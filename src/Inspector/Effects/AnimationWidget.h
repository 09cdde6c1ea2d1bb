#pragma once

#include "AnimationCatalogue.h"

#include <QWidget>

class AnimationProperty;
class Button;
class QComboBox;
class QVBoxLayout;

// Chooses the entrance animation of a component: a group, then one of its
// animations, and asks for a preview. Loading shows the property without
// writing into it; the user's choices are written at once and announced.
class AnimationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnimationWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none),
    // shown without any signal. A key the catalogue does not offer stays
    // stored and shows no group and no animation.
    void bindProperty(AnimationProperty *property);
    void setPreviewVisible(bool visible);

    QComboBox *groupCombo() const { return mGroupCombo; }
    QComboBox *keyCombo() const { return mKeyCombo; }
    Button *previewButton() const { return mPreviewButton; }
    const AnimationCatalogue &catalogue() const { return mCatalogue; }

signals:
    void valueChanged();
    void modified();
    void previewRequested(const AnimationProperty &animation);

public slots:
    void onGroupAnimationChange();
    void onKeyAnimationChange();
    void onToggled(bool checked);
    void onPreviewAnimation();

private:
    void loadFromProperty(const AnimationProperty &property);
    void writeToProperty(AnimationProperty *property) const;
    // The key combo lists the animations of the group shown.
    void fillKeys();

    QComboBox *mGroupCombo;
    QComboBox *mKeyCombo;
    Button *mPreviewButton;
    // Stays empty: no offered animation has parameters.
    QVBoxLayout *mParameterLayout;
    AnimationCatalogue mCatalogue;
    AnimationProperty *mProperty = nullptr;
};
