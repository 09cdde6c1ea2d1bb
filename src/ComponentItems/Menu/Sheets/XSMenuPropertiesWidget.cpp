/*
 * Gathers the collapsed menu's controls and binds them in load to the settings returned by
 * collapsedMenu(). Edits of the alignment, icon colour and sticky box leave as modified(), and the
 * three signals of the list panel are relayed one to one. The per-screen text size is left to that
 * panel, which runs in its Collapsed mode.
 */
#include "XSMenuPropertiesWidget.h"

#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/Sheets/StickyMenuBox.h"
#include "ComponentItems/Menu/Sheets/SubMenuPropertiesWidget.h"
#include "ControlBinder.h"
#include "Controls/Color/ColorPicker.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const int SECTION_SPACING = 10;

} // namespace

XSMenuPropertiesWidget::XSMenuPropertiesWidget(QWidget *parent)
    : QWidget(parent)
    , mIconAlignment(new QComboBox(this))
    , mIconColor(new ColorPicker(this, ColorPickerOptions(0)))
    , mSticky(new StickyMenuBox(this))
    , mList(new SubMenuPropertiesWidget(this, SubMenuPropertiesWidget::Mode::Collapsed))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(SECTION_SPACING);
    layout->addWidget(new QLabel(tr("Icon alignment"), this));
    EditorUiStyle::applyControlStyle(mIconAlignment);
    // Each row carries its HamburgerMenuProperties constant as item data, so a row can be told by
    // that value instead of by its place or its translated text.
    mIconAlignment->addItem(QIcon(), tr("Align icon to left"), HamburgerMenuProperties::ICON_LEFT);
    mIconAlignment->addItem(QIcon(), tr("Align icon to center"), HamburgerMenuProperties::ICON_CENTER);
    mIconAlignment->addItem(QIcon(), tr("Align icon to right"), HamburgerMenuProperties::ICON_RIGHT);
    auto *alignmentRow = new QHBoxLayout;
    alignmentRow->addWidget(mIconAlignment);
    alignmentRow->addStretch();
    layout->addLayout(alignmentRow);
    // QComboBox emits activated when the user picks a row, not when code changes the current one,
    // so showing a menu's alignment does not count as an edit.
    connect(mIconAlignment, qOverload<int>(&QComboBox::activated), this, &XSMenuPropertiesWidget::modified);
    layout->addSpacing(SECTION_SPACING);

    layout->addWidget(new QLabel(tr("Icon color"), this));
    layout->addWidget(mIconColor);
    connect(mIconColor, &ColorPicker::modified, this, &XSMenuPropertiesWidget::modified);
    layout->addWidget(mSticky);
    connect(mSticky, &StickyMenuBox::modified, this, &XSMenuPropertiesWidget::modified);

    layout->addWidget(new QLabel(tr("Mobile drop-down menu"), this));
    layout->addWidget(mList);
    connect(mList, &SubMenuPropertiesWidget::elementModified, this, &XSMenuPropertiesWidget::elementModified);
    // Tells the owner that the list's size was chosen but not yet stored; storeResponsive has to
    // follow to put it in the screen's record.
    connect(mList, &SubMenuPropertiesWidget::responsiveDatasModified, this,
            &XSMenuPropertiesWidget::responsiveDatasModified);
    connect(mList, &SubMenuPropertiesWidget::modified, this, &XSMenuPropertiesWidget::modified);
}

void XSMenuPropertiesWidget::loadResponsive(DataItemMenu *menu, const ScreenKey &screen)
{
    mList->loadResponsive(menu, screen);
}

void XSMenuPropertiesWidget::storeResponsive(DataItemMenu *menu, const ScreenKey &screen)
{
    mList->storeResponsive(menu, screen);
}

void XSMenuPropertiesWidget::load(DataItemMenu *menu, const ScreenKey &screen,
                                  const SelectionChangeObject &selection)
{
    // Must stay a reference: the controls below receive pointers into it, and a copy would end
    // with this function and leave them dangling.
    HamburgerMenuProperties &collapsed = menu->collapsedMenu();
    // The selection matters to the list panel alone, which binds only when a single item is
    // selected.
    mList->load(menu, &collapsed.subMenu(), screen, selection);
    ControlBinder::bind(mIconAlignment, &collapsed.iconPosition());
    mIconColor->bindWColor(&collapsed.iconColor());
    // The sticky box shows its switch, colour and width muted, so this call does not set off
    // modified().
    mSticky->setProperty(&collapsed.sticky());
}
