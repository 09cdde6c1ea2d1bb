/*
 * Keeps two linked combo boxes in step with a borrowed AnimationProperty: the chosen group decides
 * which keys the second combo lists, and the chosen key is what gets stored. Binding runs from
 * property to combos with their signals blocked. User choices run the other way, through the slots
 * and writeToProperty(), and end in modified().
 */
#include "AnimationWidget.h"

#include "Button.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Properties/AnimationProperty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

AnimationWidget::AnimationWidget(QWidget *parent)
    : QWidget(parent)
    , mGroupCombo(new QComboBox(this))
    , mKeyCombo(new QComboBox(this))
    , mPreviewButton(new Button(tr("Preview animation"), this))
    , mParameterLayout(new QVBoxLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(mGroupCombo);
    layout->addLayout(groupRow);
    layout->addSpacing(10);
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(mKeyCombo);
    layout->addLayout(keyRow);
    layout->addSpacing(15);
    layout->addLayout(mParameterLayout);
    layout->addSpacing(15);
    auto *previewRow = new QHBoxLayout;
    previewRow->addStretch();
    previewRow->addWidget(mPreviewButton);
    layout->addLayout(previewRow);
    EditorUiStyle::applyControlStyle(mGroupCombo);
    EditorUiStyle::applyControlStyle(mKeyCombo);

    mCatalogue.load();
    for (const QString &group : mCatalogue.groups())
        mGroupCombo->addItem(group, group);

    // activated() fires for user choices only, not for setCurrentIndex(), so filling the combos
    // from code never reaches these slots.
    connect(mGroupCombo, qOverload<int>(&QComboBox::activated), this,
            &AnimationWidget::onGroupAnimationChange);
    connect(mKeyCombo, qOverload<int>(&QComboBox::activated), this, &AnimationWidget::onKeyAnimationChange);
    connect(mPreviewButton, &QPushButton::clicked, this, &AnimationWidget::onPreviewAnimation);
}

void AnimationWidget::bindProperty(AnimationProperty *property)
{
    // Binding null only drops the link; the combos keep what they last showed.
    mProperty = property;
    if (property)
        loadFromProperty(*property);
}

void AnimationWidget::setPreviewVisible(bool visible)
{
    mPreviewButton->setVisible(visible);
}

void AnimationWidget::loadFromProperty(const AnimationProperty &property)
{
    // Showing a component changes nothing in it: an animation the
    // catalogue does not offer (an exit, or any when the style sheet cannot
    // be read) is kept as stored and simply not shown.
    const QString key = property.effect();
    {
        const QSignalBlocker blocker(mGroupCombo);
        // For a key no group offers, the lookup is meant to miss: findData() then answers -1, and
        // index -1 leaves the combo blank.
        mGroupCombo->setCurrentIndex(mGroupCombo->findData(mCatalogue.groupOf(key)));
    }
    // fillKeys() reads the group combo, so it has to run after the group is selected and before
    // the key is looked up.
    fillKeys();
    const QSignalBlocker blocker(mKeyCombo);
    mKeyCombo->setCurrentIndex(mKeyCombo->findData(key));
}

void AnimationWidget::writeToProperty(AnimationProperty *property) const
{
    // With no animation shown (one the catalogue does not offer), the
    // stored one stays.
    if (mKeyCombo->currentIndex() >= 0)
        property->setEffect(mKeyCombo->currentData().toString());
    property->setValues({});
}

void AnimationWidget::fillKeys()
{
    // clear() and the first addItem() both move the current index. Callers therefore choose the
    // index themselves once the list is filled.
    const QSignalBlocker blocker(mKeyCombo);
    mKeyCombo->clear();
    const QString group = mGroupCombo->currentData().toString();
    if (group.isEmpty())
        return;
    for (const QString &key : mCatalogue.keys(group))
        mKeyCombo->addItem(key, key);
}

void AnimationWidget::onGroupAnimationChange()
{
    fillKeys();
    {
        const QSignalBlocker blocker(mKeyCombo);
        // A new group selects its first key at once. As keys() returns the last of the list first,
        // a group listed as a, b starts on b.
        mKeyCombo->setCurrentIndex(mKeyCombo->count() > 0 ? 0 : -1);
    }
    // Listeners of valueChanged() run while the property still holds the former animation; those
    // of modified() find the new one.
    emit valueChanged();
    if (mProperty)
        writeToProperty(mProperty);
    emit modified();
}

void AnimationWidget::onKeyAnimationChange()
{
    // Without a property, a key choice is neither stored nor announced.
    if (!mProperty)
        return;
    emit valueChanged();
    writeToProperty(mProperty);
    emit modified();
}

void AnimationWidget::onToggled(bool checked)
{
    if (mProperty) {
        mProperty->setEnabled(checked);
        // The toggle also stores the animation on show, so the enabled state and the visible
        // choice go in as one edit.
        writeToProperty(mProperty);
    }
    emit modified();
}

void AnimationWidget::onPreviewAnimation()
{
    if (mProperty)
        emit previewRequested(*mProperty);
}
