/*
 * Hosts one SubMenuPropertiesWidget in its SubMenu mode and hands it the edited menu, that menu's
 * list look and the current screen. Size edits come back to onModifyResponsiveDatas, which has the
 * panel write them into the screen's record, while colour edits, already in the bound record, go
 * straight out as modified(). The menu is looked up again on each call, so the tab keeps no
 * pointer to it.
 */
#include "SheetSubMenuWidget.h"

#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/Sheets/SubMenuPropertiesWidget.h"

#include <QVBoxLayout>

SheetSubMenuWidget::SheetSubMenuWidget(QWidget *parent)
    : SheetWidget(parent), mPanel(new SubMenuPropertiesWidget(this, SubMenuPropertiesWidget::Mode::SubMenu))
{
    contentLayout()->addWidget(mPanel);
    connect(mPanel, &SubMenuPropertiesWidget::elementModified, this, &SheetSubMenuWidget::onModifyElement);
    connect(mPanel, &SubMenuPropertiesWidget::responsiveDatasModified, this,
            &SheetSubMenuWidget::onModifyResponsiveDatas);
    connect(mPanel, &SubMenuPropertiesWidget::modified, this, &SheetSubMenuWidget::modified);
    finishLayout();
}

DataItemMenu *SheetSubMenuWidget::menu() const
{
    return dynamic_cast<DataItemMenu *>(editedDataItem());
}

void SheetSubMenuWidget::onSheetShown()
{
    enableForPresentation();
}

void SheetSubMenuWidget::enableForPresentation()
{
    DataItemMenu *edited = menu();
    // The false flag looks the record up without creating one, so showing the tab adds no data for
    // the screen.
    const DataResponsiveMenu *record =
        edited ? edited->responsiveMenu(ScreenKey(screenKey().screen(), false)) : nullptr;
    // With no menu or no record for the screen the panel stays enabled; only a record marked
    // collapsed disables it.
    mPanel->setEnabled(!record || !record->isCollapsed());
}

void SheetSubMenuWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    if (DataItemMenu *edited = menu())
        mPanel->load(edited, &edited->subMenu(), screenKey(), selection);
}

void SheetSubMenuWidget::onLoadResponsiveDatas()
{
    if (DataItemMenu *edited = menu())
        mPanel->loadResponsive(edited, screenKey());
    // The menu may be collapsed on the new screen.
    enableForPresentation();
}

void SheetSubMenuWidget::onModifyResponsiveDatas()
{
    if (DataItemMenu *edited = menu())
        mPanel->storeResponsive(edited, screenKey());
}
