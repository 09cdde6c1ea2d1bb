/*
 * Configures an icon view through the base class's option flags and a fixed 100 by 100 item size.
 */
#include "ListViewSocial.h"

namespace {

const QSize ITEM_SIZE(100, 100);

} // namespace

ListViewSocial::ListViewSocial(QWidget *parent)
    : MoveableIconView(OPTION_MOVE | OPTION_CONFIRM_REMOVAL | OPTION_EDIT_ON_DOUBLE_CLICK, parent)
{
    setSquareImages(true);
    setItemSizeHint(ITEM_SIZE);
}
