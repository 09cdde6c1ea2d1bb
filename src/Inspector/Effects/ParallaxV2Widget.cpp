/*
 * Three spin boxes edit one parallax property: speed and vertical offset are read and written
 * under the current screen's key, the image scale without one. Binding keeps the pointer and fills
 * the boxes with their signals blocked; a later change of a box runs onModify(), which writes all
 * three values back and then emits modified(). The key is fetched afresh at each load and store,
 * so loadProperty() has to run after a screen change, or the next edit stores the old screen's
 * numbers under the new key.
 */
#include "ParallaxV2Widget.h"

#include "Label.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Properties/ParallaxV2Property.h"
#include "SpinBox.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A word-wrapped label, then a row with the spin box and a stretch.
QSpinBox *addSpinRow(QVBoxLayout *layout, const QString &title, const NumberRange &range,
                     const QString &suffix)
{
    // The layout must already be installed on a widget: parentWidget() supplies the parent of the
    // label and the box.
    QWidget *owner = layout->parentWidget();
    auto *label = new Label(title, owner);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *spin = new SpinBox(owner);
    spin->setRange(range.bottom(), range.top());
    spin->setSuffix(suffix);
    spin->setMinimumWidth(40);
    spin->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto *row = new QHBoxLayout;
    row->addWidget(spin);
    row->addStretch();
    layout->addLayout(row);
    return spin;
}

QString currentScreenKey()
{
    ScreenRespManager *screens = ScreenRespManager::instance();
    return screens ? screens->current().key() : QString();
}

} // namespace

ParallaxV2Widget::ParallaxV2Widget(QWidget *parent) : QWidget(parent), mOffsetPanel(new QWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(10);
    mSpeedEdit = addSpinRow(layout, tr("Parallax speed"), ParallaxV2Property::SPEED_PERCENT_RANGE,
                            QStringLiteral("%"));
    mScaleEdit = addSpinRow(layout, tr("Parallax image scale") + QStringLiteral(" ( >= 100%)"),
                            ParallaxV2Property::SCALE_IMAGE_RANGE, QStringLiteral("%"));
    auto *offsetLayout = new QVBoxLayout(mOffsetPanel);
    offsetLayout->setContentsMargins(0, 0, 0, 0);
    mOffsetEdit = addSpinRow(offsetLayout, tr("Parallax vertical offset"), ParallaxV2Property::OFFSET_Y_RANGE,
                             QStringLiteral("px"));
    layout->addWidget(mOffsetPanel);
    // One slot can serve the three boxes because storeProperty() writes every value, whichever box
    // changed.
    for (QSpinBox *spin : {mSpeedEdit, mScaleEdit, mOffsetEdit})
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &ParallaxV2Widget::onModify);
}

void ParallaxV2Widget::bindProperty(int version, ParallaxV2Property *property)
{
    // Version 1 hides the row, yet its box is still loaded and stored like the others.
    mOffsetPanel->setVisible(version > 1);
    mProperty = property;
    loadProperty();
}

void ParallaxV2Widget::loadProperty()
{
    if (!mProperty)
        return;
    const QString screen = currentScreenKey();
    // Unblocked, the first setValue() would run onModify() and store the offset and scale still
    // shown from before. A stored offset of 20 would be overwritten by a shown 0 before it was
    // read.
    const QSignalBlocker speedBlocker(mSpeedEdit);
    const QSignalBlocker offsetBlocker(mOffsetEdit);
    const QSignalBlocker scaleBlocker(mScaleEdit);
    mSpeedEdit->setValue(mProperty->speedPercent(screen));
    mOffsetEdit->setValue(mProperty->offsetY(screen));
    mScaleEdit->setValue(mProperty->scaleImage());
}

void ParallaxV2Widget::onModify()
{
    if (!mProperty)
        return;
    storeProperty();
    emit modified();
}

void ParallaxV2Widget::storeProperty()
{
    // Also the offset while its row is hidden: the screen keeps the value shown.
    const QString screen = currentScreenKey();
    // A spin box clamps what it is given to its range, so a stored value outside the range is
    // replaced by the limit shown as soon as one of the boxes is edited.
    mProperty->setSpeedPercent(mSpeedEdit->value(), screen);
    mProperty->setOffsetY(mOffsetEdit->value(), screen);
    mProperty->setScaleImage(mScaleEdit->value());
}
