/*
 * Shows the wrapping mode and margin of the edited component and writes changes back.
 * loadFromSelection fills the box and binds it to the component's properties. The box then writes
 * the mode itself, while the margin is written here into the record of the current screen. Both
 * kinds of change end in onModifyCurrentItemMaskWrapping, which records the change and makes the
 * page's texts flow again.
 */
#include "SheetTextWrappingWidget.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingBox.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingProperties.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingWidget.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

SheetTextWrappingWidget::SheetTextWrappingWidget(QWidget *parent)
    : SheetWidget(parent), mBox(new TextWrappingBox(this))
{
    contentLayout()->addWidget(mBox);
}

DataResponsiveComp *SheetTextWrappingWidget::currentRecord() const
{
    DataItemBase *component = editedDataItem();
    return component ? component->responsiveComp(ScreenKey(ScreenRespManager::instance()->current()))
                     : nullptr;
}

void SheetTextWrappingWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    DataItemBase *component = editedDataItem();
    DataResponsiveComp *record = currentRecord();
    if (!component || !record)
        return;
    TextWrappingWidget *content = mBox->wrappingWidget();
    QComboBox *modes = content->modeList();
    {
        // Refilling the list changes its current index; unblocked, listeners would take that for a
        // choice by the user.
        const QSignalBlocker blocker(modes);
        modes->clear();
        modes->addItem(tr("WRAPPING_RECTANGLE"), int(TextWrappingProperties::WRAPPING_RECTANGLE));
        if (dynamic_cast<DataItemImage *>(component))
            modes->addItem(tr("WRAPPING_ALPHA"), int(TextWrappingProperties::WRAPPING_ALPHA));
        // WRAPPING_NONE is not in the list, so it is not found and the first entry, the rectangle,
        // stays current.
        const int index = modes->findData(component->textWrapping().typeWrap());
        if (index >= 0)
            modes->setCurrentIndex(index);
        modes->setEnabled(modes->count() > 1);
    }
    mBox->bind(&component->textWrapping());
    mBox->setCheckedMuted(component->textWrapping().typeWrap() != TextWrappingProperties::WRAPPING_NONE);
    // The sheet is loaded again and again; Qt::UniqueConnection keeps one change from being
    // handled several times.
    connect(mBox, &TextWrappingBox::modified, this, &SheetTextWrappingWidget::onModifyCurrentItemMaskWrapping,
            Qt::UniqueConnection);
    {
        const QSignalBlocker blocker(content->marginSpin());
        content->marginSpin()->setValue(record->textWrap().margin());
    }
    // The margin is written before the change is recorded.
    connect(mBox, &TextWrappingBox::marginChanged, this, &SheetTextWrappingWidget::onRespDatasChange,
            Qt::UniqueConnection);
    connect(mBox, &TextWrappingBox::marginChanged, this,
            &SheetTextWrappingWidget::onModifyCurrentItemMaskWrapping, Qt::UniqueConnection);
}

void SheetTextWrappingWidget::onModifyCurrentItemMaskWrapping()
{
    onModifyElement();
    PageItem *item = selectedPageItem();
    TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance();
    // Without a selected item or a manager the change is still recorded, but nothing flows again.
    if (item && wrapping) {
        wrapping->onItemChanged(item, false);
        wrapping->refreshAll();
    }
}

void SheetTextWrappingWidget::onRespDatasChange()
{
    // The record is looked up at the time of the change, so the margin goes to the screen current
    // now.
    onRespDatasChangeMapping(currentRecord());
}

void SheetTextWrappingWidget::onRespDatasChangeMapping(DataResponsiveComp *record)
{
    if (record)
        record->textWrap().setMargin(mBox->wrappingWidget()->marginSpin()->value());
}
