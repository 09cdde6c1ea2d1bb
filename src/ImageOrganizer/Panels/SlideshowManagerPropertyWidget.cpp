#include "SlideshowManagerPropertyWidget.h"

#include "Inspector/SmtButtonTrVo.h"
#include "SlideshowDesignPropertyWidget.h"

#include <QVBoxLayout>

SlideshowManagerPropertyWidget::SlideshowManagerPropertyWidget(QWidget *parent,
                                                               SlideshowDesignPropertyWidget *design)
    : QWidget(parent), mDesign(design)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mDesign);
    layout->addStretch();
    connect(mDesign, &SlideshowDesignPropertyWidget::modified, this,
            &SlideshowManagerPropertyWidget::emitCurrentproperties);
}

void SlideshowManagerPropertyWidget::onCurrentItemDatasChange(ImageOrganizeCurrentItemChangeObj obj)
{
    mId = obj.uuid();
    mProperties.copy(MixPropertySlideshow());
    if (!obj.xml().isEmpty())
        mProperties.fromString(obj.xml());
    initSmtTextButtonContext(mDesign->textButton(), &mProperties.entry().text());
}

void SlideshowManagerPropertyWidget::emitCurrentproperties()
{
    if (mId.isEmpty())
        return;
    emit itemPropertiesChanged(mId, mProperties.toString());
}

void SlideshowManagerPropertyWidget::onDoubleClickOnItem()
{
    mDesign->textButton()->click();
}
