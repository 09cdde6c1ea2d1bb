/*
 * Builds the tab that edits a parallax zone and ties its two controls to the selected zone. The
 * constructor lays them out once and routes their change signals to the sheet's common handler;
 * each selection then hands them pointers into the zone's own data.
 */
#include "SheetParallaxMainWidget.h"

#include "ComponentItems/Parallax/DataItemParallax.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Inspector/Effects/ParallaxV2Widget.h"

#include <QLabel>
#include <QVBoxLayout>

SheetParallaxMainWidget::SheetParallaxMainWidget(QWidget *parent)
    : SheetWidget(parent), mImagePicker(new ImagePicker(this, {})), mParallax(new ParallaxV2Widget(this))
{
    QVBoxLayout *layout = contentLayout();
    auto *description = new QLabel(tr("Parallax V2 description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(15);
    layout->addWidget(mImagePicker);
    layout->addSpacing(15);
    layout->addWidget(mParallax);
    finishLayout();

    connect(mImagePicker, &ImagePicker::modified, this, &SheetParallaxMainWidget::onModifyElement);
    connect(mParallax, &ParallaxV2Widget::modified, this, &SheetParallaxMainWidget::onModifyElement);
}

void SheetParallaxMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    auto *zone = dynamic_cast<DataItemParallax *>(editedDataItem());
    // A selection that is not a parallax zone leaves the controls bound as they were.
    if (!zone)
        return;
    // Versions 1 and 2 are both below 3, so either turns the banner on.
    setDeprecatedWarningVisible(zone->componentVersion() < DataItemParallax::CURRENT_VERSION);
    mParallax->bindProperty(zone->componentVersion(), &zone->parallax());
    mImagePicker->bindImage(&zone->image());
    mParallax->show();
    mParallax->updateGeometry();
    mParallax->update();
}
