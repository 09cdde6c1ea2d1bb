/*
 * Shows the caption of the current picture and sends it back under that picture's id after each
 * edit. A change of current item loads the caption into mProperties and points the text button at
 * it; a modification from the design widget serializes it again. Block styles flow both ways, from
 * the shared set into the caption on loading and back on editing.
 */
#include "SlideshowManagerPropertyWidget.h"

#include "Inspector/SmtButtonTrVo.h"
#include "SlideshowDesignPropertyWidget.h"
#include "SmtDeportedBlockTextStyles.h"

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
    // Resetting first keeps the previous picture's caption from showing for an item whose entry is
    // empty, such as one just added.
    mProperties.copy(MixPropertySlideshow());
    if (!obj.xml().isEmpty())
        mProperties.fromString(obj.xml());
    // Captions share the component's block styles: the caption shows them.
    if (SmtDeportedBlockTextStyles *styles = mDesign->blockStyles())
        styles->applyTo(mProperties.entry().text());
    initSmtTextButtonContext(mDesign->textButton(), &mProperties.entry().text());
}

void SlideshowManagerPropertyWidget::emitCurrentproperties()
{
    // The id is empty when there is no current item, so there is no entry to update.
    if (mId.isEmpty())
        return;
    // A style set on one caption's block becomes the style of that block in
    // every caption of the component.
    if (SmtDeportedBlockTextStyles *styles = mDesign->blockStyles()) {
        const SmtTextContainerData &text = mProperties.entry().text();
        // The shared set may hold fewer blocks than this caption; they must exist before the loop
        // assigns to them.
        styles->forceBlockCreation(text.blockCount());
        for (int i = 0; i < text.blockCount(); ++i)
            *styles->styleWrapper(i) = text.block(i).styleWrapper();
    }
    emit itemPropertiesChanged(mId, mProperties.toString());
}

void SlideshowManagerPropertyWidget::onDoubleClickOnItem()
{
    mDesign->textButton()->click();
}
