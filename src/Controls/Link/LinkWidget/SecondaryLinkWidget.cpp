/*
 * Builds the stack of link editors and translates between link kinds and page indices. The
 * constructor makes the pages in a fixed order and fills two maps, kind to index and index to
 * kind, which the switching and querying methods use afterwards. The editor list runs parallel to
 * the stack, so the index of the shown page finds both its kind and its editor.
 */
#include "SecondaryLinkWidget.h"

#include "Controls/Link/LinkWidget/KeptTargetLinkWidget.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/TypeDownloadFile/FileDownloadWidget.h"
#include "Controls/Link/TypeLightBox/LightboxWidget.h"
#include "Controls/Link/TypeLightBox/TypeCustomImgLightBoxWidget.h"
#include "Controls/Link/TypeMail/MailWidget.h"
#include "Controls/Link/TypePage/PageWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormWidget.h"
#include "Controls/Link/TypeSwitchLang/SwitchLangWidget.h"
#include "Controls/Link/TypeUrl/WWW_Widget.h"
#include "Controls/StackedWidget/StackedWidget.h"
#include "LinkModel/EntityLinkType.h"

#include <QVBoxLayout>

namespace {

// The order of the pages.
const int PAGE_ORDER[] = {LINK_NONE,     LINK_PAGE,           LINK_ANCHOR, LINK_MAIL,        LINK_URL,
                          LINK_LIGHTBOX, LINK_LIGHTBOX_IMAGE, LINK_FILE,   LINK_SWITCH_LANG, LINK_SEND_FORM};

} // namespace

SecondaryLinkWidget::SecondaryLinkWidget(LinkWidget *owner, int allowedTypes)
    : QWidget(owner), mOwner(owner), mStack(new StackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mStack);
    for (const int type : PAGE_ORDER) {
        // LINK_NONE gets its page whatever the mask says, and being first in the order it takes
        // index 0. A mask of LINK_PAGE and LINK_URL gives index 1 to the page editor, 2 to the URL
        // editor and 3 to the kept-target page added after the loop.
        if (type == LINK_NONE || (allowedTypes & type)) {
            const int index = addPage(createEditor(type));
            mIndexOfType.insert(type, index);
            mTypeOfIndex.insert(index, type);
        }
    }
    // In neither map yet: the kind of this page is known only once showUnofferedType() is called.
    mUnofferedIndex = addPage(new KeptTargetLinkWidget(this));
}

BaseLinkWidget *SecondaryLinkWidget::createEditor(int type)
{
    // The kinds whose editors are not here yet keep the target they load.
    switch (type) {
    case LINK_NONE:
        return new BaseLinkWidget(this);
    case LINK_PAGE:
        return new PageWidget(this);
    case LINK_MAIL:
        return new MailWidget(this);
    case LINK_URL:
        return new WWW_Widget(this);
    case LINK_ANCHOR:
        return new KeptTargetLinkWidget(this, QStringLiteral("EntityRefAnchor"));
    case LINK_LIGHTBOX:
        return new LightboxWidget(this);
    case LINK_LIGHTBOX_IMAGE:
        return new TypeCustomImgLightBoxWidget(this);
    case LINK_FILE:
        return new FileDownloadWidget(this);
    case LINK_SWITCH_LANG:
        return new SwitchLangWidget(this);
    case LINK_SEND_FORM:
        return new LinkSendFormWidget(this);
    default:
        return new BaseLinkWidget(this);
    }
}

int SecondaryLinkWidget::addPage(BaseLinkWidget *editor)
{
    connect(editor, &BaseLinkWidget::modified, this, &SecondaryLinkWidget::modified);
    connect(editor, &BaseLinkWidget::modifiedHightPriority, this,
            &SecondaryLinkWidget::modifiedHightPriority);
    connect(editor, &BaseLinkWidget::modifiedLowPriority, this, &SecondaryLinkWidget::modifiedLowPriority);
    // Goes straight to the owner, unlike the three signals above, which this widget emits again as
    // its own.
    connect(editor, &BaseLinkWidget::langDatasModified, mOwner, &LinkWidget::langDatasModified);
    // Must stay paired with the addWidget() below: currentEditor() uses the stack's index as a
    // position in this list.
    mEditors.append(editor);
    return mStack->addWidget(editor);
}

int SecondaryLinkWidget::currentType() const
{
    return mTypeOfIndex.value(mStack->currentIndex(), 0);
}

BaseLinkWidget *SecondaryLinkWidget::currentEditor() const
{
    return mEditors.value(mStack->currentIndex());
}

void SecondaryLinkWidget::setCurrentType(int type)
{
    // A kind without a page falls back to index 0, the LINK_NONE editor.
    mStack->setCurrentIndex(mIndexOfType.value(type, 0));
}

void SecondaryLinkWidget::showUnofferedType(int type)
{
    // Overwrites the kind of an earlier call, since one page serves all such kinds. The
    // kind-to-index map is left alone, so setCurrentType() never lands on this page.
    mTypeOfIndex.insert(mUnofferedIndex, type);
    mStack->setCurrentIndex(mUnofferedIndex);
}
