/*
 * Edits one social item through a private copy. The constructor fills the copy from the item and
 * hands the icon button and colour pickers addresses inside it, while the name and link stay in
 * their line edits until accept. Accept first tests the link, then completes the copy and writes
 * it back in one step, so Cancel leaves the item unchanged.
 */
#include "EditGenericSocialDialog.h"

#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/SvgImageRefButton.h"
#include "LinkModel/LinkAddressPolicy.h"
#include "MessageBoxKalve.h"
#include "StringUtils.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int DIALOG_WIDTH = 400;
constexpr int DIALOG_HEIGHT = 390;
constexpr int NAME_WIDTH = 150;
constexpr int ICON_BUTTON_SIZE = 55;

// The grid must already belong to a widget's layout, since the new controls take their parent from
// it. The row is the current row count, so each call lands below the last; an empty QGridLayout
// already counts one row, so the two colours go to rows 1 and 2.
void addColorRow(QGridLayout *grid, const QString &label, const char *name, WColorRGBA *color)
{
    auto *picker = new ColorPicker(grid->parentWidget());
    picker->setObjectName(QString::fromLatin1(name));
    picker->bindWColor(color);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
    grid->addWidget(picker, row, 1);
}

} // namespace

EditGenericSocialDialog::EditGenericSocialDialog(QWidget *parent, SocialToolbarItemData *item)
    : Dialog(parent), mItem(item), mName(new QLineEdit(this)), mLink(new QLineEdit(this))
{
    setObjectName(QStringLiteral("EditGenericSocialDialog"));
    mWorkingItem.slowCopy(*item);
    enableAutoSaveGeometry();
    setMinimumSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    // Overrides the minimum height just set: the width can still grow from 400, the height stays
    // at 390.
    setFixedHeight(DIALOG_HEIGHT);
    const QString networkName = StringUtils::capitalize(
        SocialToolbarItemData::defaultValue(item->type(), SocialToolbarItemData::FIELD_NAME));
    setWindowTitle(networkName);

    auto *layout = new QVBoxLayout(this);
    mName->setObjectName(QStringLiteral("edit_name"));
    mName->setMaximumWidth(NAME_WIDTH);
    mName->setPlaceholderText(networkName);
    mName->setText(mWorkingItem.customName());
    layout->addWidget(mName);

    auto *linkLabel = new QLabel(tr("Item link url"), this);
    linkLabel->setObjectName(QStringLiteral("label"));
    layout->addWidget(linkLabel);
    mLink->setObjectName(QStringLiteral("edit_link"));
    mLink->setText(mWorkingItem.link());
    layout->addWidget(mLink);

    auto *iconLabel = new QLabel(tr("Custom icon"), this);
    iconLabel->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(iconLabel);
    auto *icon = new SvgImageRefButton(this);
    icon->setObjectName(QStringLiteral("edit_image_custom"));
    icon->setButtonSize(ICON_BUTTON_SIZE);
    icon->setSvgImageRef(&mWorkingItem.picture().svgPicto());
    layout->addWidget(icon);

    auto *colors = new QGridLayout;
    // Attached before it is filled, because a layout without a parent has no parent widget to give
    // to the pickers and labels.
    layout->addLayout(colors);
    addColorRow(colors, tr("Text & icon color"), "bt_color_text", &mWorkingItem.colorText());
    addColorRow(colors, tr("Bg color"), "bt_color_bg", &mWorkingItem.colorBackground());
    layout->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connectDialogBox_OkCancel(buttons);
}

void EditGenericSocialDialog::accept()
{
    // Tested before anything is written, so a refused link leaves both the working copy and the
    // item alone and the dialog open.
    if (!LinkAddressPolicy::isAllowed(mLink->text())) {
        MessageBoxKalve::warning(
            this, QString(),
            tr("This link is refused: an address of the scheme \"%1:\" could run a script or show "
               "content that is not the site's. Type a web or mail address.")
                .arg(LinkAddressPolicy::schemeOf(mLink->text())));
        mLink->setFocus();
        mLink->selectAll();
        return;
    }
    mWorkingItem.setLink(mLink->text());
    // Outer blanks go and inner runs shrink to one: "  My   page " becomes "My page".
    mWorkingItem.setCustomName(mName->text().simplified());
    // The item is updated before the dialog closes, so a caller that sees it accepted finds the
    // new values.
    mItem->slowCopy(mWorkingItem);
    Dialog::accept();
}
