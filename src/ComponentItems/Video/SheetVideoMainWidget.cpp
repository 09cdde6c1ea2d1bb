/*
 * Places the video properties editor in the sheet and hands it a pointer to the edited video's
 * properties; its modified signal runs onModifyElement.
 */
#include "SheetVideoMainWidget.h"

#include "ComponentItems/Video/DataItemVideo.h"
#include "ComponentItems/Video/DataVideoPropertiesWidget.h"

#include <QVBoxLayout>

SheetVideoMainWidget::SheetVideoMainWidget(QWidget *parent)
    : SheetWidget(parent), mProperties(new DataVideoPropertiesWidget(this))
{
    contentLayout()->addWidget(mProperties);
    connect(mProperties, &DataVideoPropertiesWidget::modified, this, &SheetVideoMainWidget::onModifyElement);
    finishLayout();
}

void SheetVideoMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // The video comes from editedDataItem(), so the selection itself is not read.
    Q_UNUSED(selection)
    if (auto *video = dynamic_cast<DataItemVideo *>(editedDataItem()))
        mProperties->setVideoProperties(&video->videoProperties());
}
