#include "SheetLinkWidget.h"

#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "LinkModel/EntityLinkType.h"
#include "LinkModel/SExploreLinkDatas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// What every clickable component offers.
const int BASE_KINDS = LINK_NONE | LINK_PAGE | LINK_URL | LINK_MAIL | LINK_FILE;
const int BASE_OPTIONS = 1;

} // namespace

SheetLinkWidget::SheetLinkWidget(QWidget *parent)
    : SheetWidget(parent), mLinkWidget(new LinkWidget(this, BASE_KINDS, BASE_OPTIONS))
{
    QVBoxLayout *layout = contentLayout();
    layout->addWidget(new QLabel(QCoreApplication::translate("LinkWidget", "By clicking on link"), this));
    layout->addWidget(mLinkWidget);
    connect(mLinkWidget, &LinkWidget::langDatasModified, this, &SheetLinkWidget::onModifyMultilingualDatas);
    finishLayout();
}

void SheetLinkWidget::onSheetShown()
{
    mLinkWidget->focusCurrentEditor();
}

void SheetLinkWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    DataItemBase *data = editedDataItem();
    int kinds = BASE_KINDS;
    int options = BASE_OPTIONS;
    auto *image = dynamic_cast<DataItemImage *>(data);
    mLinkWidget->setImageLightboxProperty(image ? &image->lightbox() : nullptr);
    // Each clickable kind adds what it offers beyond the common kinds.
    if (image) {
        kinds = BASE_KINDS | LINK_LIGHTBOX | LINK_SWITCH_LANG | LINK_LIGHTBOX_IMAGE;
        options |= LinkWidget::OPTION_ANIMATE_CLICK;
    } else if (dynamic_cast<DataItemColor *>(data)) {
        kinds |= LINK_SWITCH_LANG | LINK_LIGHTBOX_IMAGE;
        options |= LinkWidget::OPTION_ANIMATE_CLICK;
    }
    mLinkWidget->setAllowedTypes(kinds);
    mLinkWidget->setOptions(options);
    // Without a link of its own the chooser edits its working copy.
    mLinkWidget->setLink(editedLink());
    if (!mConnected) {
        connect(mLinkWidget, &LinkWidget::modified, this, &SheetLinkWidget::onModifyElement);
        mConnected = true;
    }
    onLoadMultilingualDatas();
}

EntityLink *SheetLinkWidget::editedLink() const
{
    DataItemBase *data = editedDataItem();
    if (!data)
        return nullptr;
    SExploreLinkDatas explorer;
    data->explore(&explorer);
    return explorer.hasSeveralLinks() ? nullptr : explorer.foundLink();
}

void SheetLinkWidget::onLoadMultilingualDatas()
{
    if (EntityLink *link = editedLink())
        mLinkWidget->loadMultilingualDatas(link);
}

void SheetLinkWidget::onModifyMultilingualDatas()
{
    EntityLink *link = editedLink();
    if (!link)
        return;
    mLinkWidget->saveMultilingualDatas(link);
    onModifyElement();
}
