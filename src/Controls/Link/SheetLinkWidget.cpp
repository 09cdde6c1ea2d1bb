/*
 * Fits the shared link chooser to whichever component is selected. Each load looks the component's
 * class name up in a table of link kinds and options, sets up the chooser with the result, and
 * then hands it the component's single link. Changes in the chooser come back as signals that end
 * in onModifyElement(); those of the per-language data are first saved into the link.
 */
#include "SheetLinkWidget.h"

#include "ComponentItems/Image/DataItemImage.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "LinkModel/EntityLinkType.h"
#include "LinkModel/SExploreLinkDatas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// What a clickable component offers when it is not in the table below.
const int BASE_KINDS = LINK_NONE | LINK_PAGE | LINK_URL | LINK_MAIL | LINK_FILE;
const int BASE_OPTIONS = 1;
// 1 | 2 = 3: the base option plus "Animate click".
const int ANIMATED = BASE_OPTIONS | LinkWidget::OPTION_ANIMATE_CLICK;

// The link kinds and chooser options of each component kind that lists the
// link tab, by class name.
struct LinkTabOffer
{
    const char *className;
    int kinds;
    int options;
};

const LinkTabOffer OFFERS[] = {
    {"DataItemImage", BASE_KINDS | LINK_LIGHTBOX | LINK_SWITCH_LANG | LINK_LIGHTBOX_IMAGE, ANIMATED},
    {"DataItemColor", BASE_KINDS | LINK_SWITCH_LANG | LINK_LIGHTBOX_IMAGE, ANIMATED},
    {"DataItemButton", BASE_KINDS | LINK_SEND_FORM | LINK_SWITCH_LANG, ANIMATED},
    {"DataItemButtonV2", BASE_KINDS | LINK_SWITCH_LANG, ANIMATED},
};

LinkTabOffer offerFor(const DataItemBase *component)
{
    const QString name = component ? component->className() : QString();
    for (const LinkTabOffer &offer : OFFERS) {
        // The whole name must match: "DataItemButtonV2" does not pick up the row of
        // "DataItemButton". A name without a row gets the base offer.
        if (name == QLatin1String(offer.className))
            return offer;
    }
    return {"", BASE_KINDS, BASE_OPTIONS};
}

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
    auto *image = dynamic_cast<DataItemImage *>(data);
    // Null for anything but an image, which also drops the switch of an image selected before.
    mLinkWidget->setImageLightboxProperty(image ? &image->lightbox() : nullptr);
    const LinkTabOffer offer = offerFor(data);
    // Both setters rebuild the editors, so they come before setLink(), which then shows the link
    // in the final ones.
    mLinkWidget->setAllowedTypes(offer.kinds);
    mLinkWidget->setOptions(offer.options);
    // Without a link of its own the chooser edits its working copy.
    mLinkWidget->setLink(editedLink());
    // Loads can repeat, and a second connect() would make one change call onModifyElement() twice.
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
    // Several links give null just as none does, so callers need a single test.
    return explorer.hasSeveralLinks() ? nullptr : explorer.foundLink();
}

void SheetLinkWidget::onLoadMultilingualDatas()
{
    if (EntityLink *link = editedLink())
        mLinkWidget->loadMultilingualDatas(link);
}

void SheetLinkWidget::onModifyMultilingualDatas()
{
    // Looked up again rather than kept, so it is the link of the component edited now.
    EntityLink *link = editedLink();
    if (!link)
        return;
    // Saved first, so that onModifyElement() finds the link already changed.
    mLinkWidget->saveMultilingualDatas(link);
    onModifyElement();
}
