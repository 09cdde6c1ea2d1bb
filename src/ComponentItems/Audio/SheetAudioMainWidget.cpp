/*
 * Shows a file selector for the selected audio item. The selector gets the address of the item's
 * own file source, and its modified signal runs onModifyElement.
 */
#include "SheetAudioMainWidget.h"

#include "ComponentItems/Audio/DataItemAudio.h"
#include "Controls/Link/TypeDownloadFile/FileSelectorWidget.h"

#include <QVBoxLayout>

SheetAudioMainWidget::SheetAudioMainWidget(QWidget *parent)
    : SheetWidget(parent), mSelector(new FileSelectorWidget(this))
{
    contentLayout()->addWidget(mSelector);
    connect(mSelector, &FileSelectorWidget::modified, this, &SheetAudioMainWidget::onModifyElement);
    finishLayout();
}

void SheetAudioMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    if (auto *audio = dynamic_cast<DataItemAudio *>(editedDataItem()))
        mSelector->setFileSource(&audio->fileSource());
}
