/*
 * Edits two kinds of data side by side: the list look, which is bound by reference and shared by
 * the screens, and the text size, which lives in one screen's record and is copied in and out.
 * load binds the look and shows the size; storeResponsive writes the size back. The mode given at
 * construction settles which size field is used.
 */
#include "SubMenuPropertiesWidget.h"

#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/Sheets/MenuColorGrid.h"
#include "ComponentItems/Menu/Sheets/StateOverSubMenuBox.h"
#include "EditorPixel/SelectionChangeObject.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const int BACKGROUND_TITLE_MARGIN = 12;

// The menu's record of the screen, never created here.
DataResponsiveMenu *existingRecord(DataItemMenu *menu, const ScreenKey &screen)
{
    return menu->responsiveMenu(ScreenKey(screen.screen(), false));
}

} // namespace

SubMenuPropertiesWidget::SubMenuPropertiesWidget(QWidget *parent, Mode mode)
    : QWidget(parent)
    , mMode(mode)
    , mFont(new TextFontPropertyWidget(this))
    , mColors(new MenuColorGrid(this))
    , mOver(new StateOverSubMenuBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Clears the alignment bit alone and keeps the other display options as they were.
    mFont->setDisplayOptions(mFont->displayOptions() & ~TextFontPropertyWidget::ShowAlignment);
    layout->addWidget(mFont);
    connect(mFont, &TextFontPropertyWidget::modified, this, &SubMenuPropertiesWidget::onModifyElement);
    // The chosen size is not stored at this point. The signal asks the owner to call
    // storeResponsive with its current menu and screen, which this panel does not remember.
    connect(mFont, &TextFontPropertyWidget::fontSizeChosen, this,
            &SubMenuPropertiesWidget::responsiveDatasModified);

    mColors->backgroundLabel()->setContentsMargins(BACKGROUND_TITLE_MARGIN, BACKGROUND_TITLE_MARGIN,
                                                   BACKGROUND_TITLE_MARGIN, BACKGROUND_TITLE_MARGIN);
    layout->addLayout(mColors);
    connect(mColors, &MenuColorGrid::modified, this, &SubMenuPropertiesWidget::modified);

    layout->addWidget(mOver);
    connect(mOver, &StateOverSubMenuBox::modified, this, &SubMenuPropertiesWidget::onModifyElement);
}

// Returns a reference so that loading and storing share one choice of field: Collapsed gives
// collapsedFontSize, SubMenu gives subMenuFontSize.
int &SubMenuPropertiesWidget::editedSize(DataResponsiveMenu *record) const
{
    return mMode == Mode::Collapsed ? record->collapsedFontSize() : record->subMenuFontSize();
}

void SubMenuPropertiesWidget::loadResponsive(DataItemMenu *menu, const ScreenKey &screen)
{
    if (DataResponsiveMenu *record = existingRecord(menu, screen))
        mFont->setFontSize(editedSize(record));
}

void SubMenuPropertiesWidget::storeResponsive(DataItemMenu *menu, const ScreenKey &screen)
{
    // Read as a CSS size: the box shows "17px", which is not a plain number.
    if (DataResponsiveMenu *record = existingRecord(menu, screen))
        editedSize(record) = mFont->fontSize();
    // Sent after the write, so that a listener finds the new size in the record.
    emit elementModified();
}

void SubMenuPropertiesWidget::load(DataItemMenu *menu, SubMenuProperties *properties, const ScreenKey &screen,
                                   const SelectionChangeObject &selection)
{
    if (selection.kind != SelectionChangeObject::KIND_ONE)
        return;
    loadResponsive(menu, screen);
    // The grid gets pointers into the look, so a colour edit needs no store step of its own.
    mColors->bind(&properties->backgroundColor(), &properties->textColor());
    mOver->setProperty(&properties->overState());
    mFont->setProperty(&properties->textStyle());
}

void SubMenuPropertiesWidget::onModifyElement()
{
    emit elementModified();
}
