/*
 * Edits a link through a combo box of kinds and, below it, the editor of the kind chosen. Three
 * things must agree: mEdited, which is the caller's link or mWorking itself; mWorking, the copy
 * the editors load from and save to; and the controls. loadLink() goes from link to copy to
 * controls, storeLink() goes back. The link is brought up to date before modified() is emitted, so
 * listeners can read it, and loading runs with this widget's signals blocked. The edited link is
 * held by pointer and must outlive its use here.
 */
#include "LinkWidget.h"

#include "Button.h"
#include "CheckBox.h"
#include "ComponentItems/Image/ImageLightboxProperty.h"
#include "Controls/Link/LinkWidget/AdvancedLinkDialog.h"
#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "Controls/Link/LinkWidget/SecondaryLinkWidget.h"
#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LogRecord.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The entries of the combo box, in order.
const int ENTRY_ORDER[] = {LINK_NONE,     LINK_PAGE,           LINK_ANCHOR, LINK_URL,         LINK_MAIL,
                           LINK_LIGHTBOX, LINK_LIGHTBOX_IMAGE, LINK_FILE,   LINK_SWITCH_LANG, LINK_SEND_FORM};

bool isMultilingualProject()
{
    Project *project = ProjectProxyGlobal::currentProject();
    return project && project->langSettings().isMultilangEnabled();
}

} // namespace

LinkWidget::LinkWidget(QWidget *parent, int allowedTypes, int options)
    : QWidget(parent), mEdited(&mWorking), mAllowedTypes(allowedTypes), mOptions(options)
{
    rebuild();
}

QString LinkWidget::kindText(int type)
{
    switch (type) {
    case LINK_NONE:
        return tr("Do nothing");
    case LINK_PAGE:
        return tr("Go to a page of the website");
    case LINK_ANCHOR:
        return tr("Go to a anchor of current page");
    case LINK_URL:
        return tr("Go to a URL");
    case LINK_MAIL:
        return tr("Go to a email");
    case LINK_LIGHTBOX:
        return tr("Open image in lightbox");
    case LINK_LIGHTBOX_IMAGE:
        return tr("Open an image in lightbox");
    case LINK_FILE:
        return tr("Download a file");
    case LINK_SWITCH_LANG:
        return tr("Change current language");
    case LINK_SEND_FORM:
        return tr("Send form datas");
    default:
        return QString::number(type);
    }
}

void LinkWidget::setAllowedTypes(int allowedTypes)
{
    mAllowedTypes = allowedTypes;
    rebuild();
}

void LinkWidget::setOptions(int options)
{
    mOptions = options;
    rebuild();
}

void LinkWidget::setImageLightboxProperty(ImageLightboxProperty *property)
{
    mImageLightbox = property;
}

void LinkWidget::rebuild()
{
    // The old layout must go before the new one is made, as a widget takes one layout.
    // mAnimateClick is set to null because it is made again only with its option, and the flag is
    // cleared because the new combo box has no extra entry for selectKind() to remove.
    delete mCombo;
    delete mSecondary;
    delete mAdvanced;
    delete mAnimateClick;
    mAnimateClick = nullptr;
    mHasUnofferedEntry = false;
    delete layout();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    mCombo = new QComboBox(this);
    EditorUiStyle::applyControlStyle(mCombo);
    fillKinds();
    connect(mCombo, QOverload<int>::of(&QComboBox::activated), this, &LinkWidget::onChoiceChanged);
    auto *kindRow = new QHBoxLayout();
    kindRow->addWidget(mCombo);
    kindRow->addStretch();
    layout->addSpacing(10);
    layout->addLayout(kindRow);
    layout->addSpacing(10);

    mSecondary = new SecondaryLinkWidget(this, mAllowedTypes);
    // Stored first, so that whoever hears the chooser's modified() finds the change in the link.
    connect(mSecondary, &SecondaryLinkWidget::modified, this, &LinkWidget::onModified);
    connect(mSecondary, &SecondaryLinkWidget::modified, this, &LinkWidget::modified);
    connect(mSecondary, &SecondaryLinkWidget::modifiedLowPriority, this, &LinkWidget::modifiedLowPriority);
    connect(mSecondary, &SecondaryLinkWidget::modifiedHightPriority, this,
            &LinkWidget::modifiedHightPriority);
    layout->addWidget(mSecondary);
    layout->addSpacing(25);

    if (mOptions & OPTION_ANIMATE_CLICK) {
        mAnimateClick = new CheckBox(tr("Animate click"), this);
        if (EditorUiStyle::isInsideInspector(this))
            DrawUtils::setWidgetColorText(mAnimateClick, EditorUiStyle::color(21));
        connect(mAnimateClick, &CheckBox::toggled, this, &LinkWidget::onAnimateClickToggled);
        auto *animateRow = new QHBoxLayout();
        animateRow->addWidget(mAnimateClick);
        layout->addLayout(animateRow);
    }

    mAdvanced = new Button(this);
    connect(mAdvanced, &Button::clicked, this, &LinkWidget::editJsAction);
    auto *advancedColumn = new QVBoxLayout();
    advancedColumn->setContentsMargins(0, 0, 0, 0);
    advancedColumn->addWidget(mAdvanced, 0, Qt::AlignRight);
    layout->addLayout(advancedColumn);

    // The new controls show the link being edited.
    const QSignalBlocker blocker(this);
    // Comes last because it fills the controls made above, the text of the advanced button
    // included.
    loadLink(mEdited, false);
}

void LinkWidget::fillKinds()
{
    const bool multilingual = isMultilingualProject();
    for (const int type : ENTRY_ORDER) {
        // LINK_NONE needs no bit in the mask. The language kind needs its bit and a multilingual
        // project, as found now: a later change shows after the next rebuild().
        const bool offered = type == LINK_NONE || (mAllowedTypes & type);
        if (offered && (type != LINK_SWITCH_LANG || multilingual))
            mCombo->addItem(kindText(type), type);
    }
}

void LinkWidget::selectKind(int type)
{
    // The extra entry is the last one, so removing it leaves the other indexes as they are.
    // Example: with pages and URLs allowed the entries are 0 to 2; a stored file link adds entry
    // 3, and choosing the URL kind then removes 3 and selects 2.
    if (mHasUnofferedEntry) {
        mCombo->removeItem(mCombo->count() - 1);
        mHasUnofferedEntry = false;
    }
    const int index = mCombo->findData(type);
    if (index >= 0) {
        mCombo->setCurrentIndex(index);
        mSecondary->setCurrentType(type);
        return;
    }
    // Shown as it is stored, and not to be chosen again once left.
    mCombo->addItem(kindText(type), type);
    mHasUnofferedEntry = true;
    if (auto *model = qobject_cast<QStandardItemModel *>(mCombo->model()))
        model->item(mCombo->count() - 1)->setEnabled(false);
    mCombo->setCurrentIndex(mCombo->count() - 1);
    mSecondary->showUnofferedType(type);
}

BaseLinkWidget *LinkWidget::currentEditor() const
{
    return mSecondary ? mSecondary->currentEditor() : nullptr;
}

void LinkWidget::setLink(EntityLink *link)
{
    // A null link turns the chooser to its own copy, which keeps what it held last.
    mEdited = link ? link : &mWorking;
    const QSignalBlocker blocker(this);
    loadLink(mEdited, false);
}

void LinkWidget::loadLink(EntityLink *link, bool fromKindChoice)
{
    if (!link)
        return;
    if (link != &mWorking)
        mWorking = *link;
    if (mAnimateClick) {
        // The blocker on the whole widget does not cover the check box: its toggled signal would
        // run onAnimateClickToggled() and store half-loaded controls into the link.
        const QSignalBlocker blocker(mAnimateClick);
        mAnimateClick->setChecked(mWorking.isAnimateClick());
        mAnimateClick->setEnabled(!mWorking.isNone());
    }
    selectKind(mWorking.type());
    BaseLinkWidget *editor = currentEditor();
    if (!editor) {
        LOG_RECORD(LogRecord::Invariant) << "LinkWidget::loadLink w==0";
        return;
    }
    if (fromKindChoice) {
        // After a change of kind the copy may hold no target that fits, so the editor builds one
        // from its controls first and then loads it like a stored one.
        editor->saveLink(&mWorking);
        if (mImageLightbox) {
            // The class of the new target decides whether the image's lightbox settings are
            // enabled, on a choice of kind and not on setLink(). The editor's signal is still sent
            // while this widget's own are blocked.
            const bool lightbox = dynamic_cast<const EntityLinkLightBox *>(mWorking.linkTargetConst());
            mImageLightbox->setEnabled(lightbox);
            if (lightbox)
                emit editor->modified();
        }
    }
    editor->loadLink(&mWorking);
    updateAdvancedButtonText();
}

void LinkWidget::onChoiceChanged(int index)
{
    const int type = mCombo->itemData(index).toInt();
    // The type is set on the link first, since loadLink() takes the kind from there. The selection
    // made by selectKind() does not send activated, so it does not lead back here.
    mEdited->setType(type);
    onTypeClicked(type);
    // The new kind's target goes into the link with its type.
    storeLink(mEdited);
    emit modified();
    emit modifiedHightPriority();
}

void LinkWidget::onTypeClicked(int type)
{
    mSecondary->setCurrentType(type);
    {
        // Held back until onChoiceChanged() has stored the new target; it emits both signals
        // afterwards.
        const QSignalBlocker blocker(this);
        loadLink(mEdited, true);
    }
    focusCurrentEditor();
}

void LinkWidget::onModified()
{
    storeLink(mEdited);
}

void LinkWidget::onAnimateClickToggled()
{
    onModified();
    emit modified();
}

void LinkWidget::storeLink(EntityLink *link)
{
    if (!link)
        return;
    // The old target is dropped first, so an editor whose saveLink() does nothing leaves the link
    // without one. The type is set after saving, from the page shown.
    mWorking.setTarget(nullptr);
    if (BaseLinkWidget *editor = currentEditor())
        editor->saveLink(&mWorking);
    mWorking.setType(mSecondary->currentType());
    if (mAnimateClick)
        mWorking.setAnimateClick(mAnimateClick->isChecked());
    if (link != &mWorking)
        *link = mWorking;
}

void LinkWidget::focusCurrentEditor()
{
    if (BaseLinkWidget *editor = currentEditor())
        editor->focusEditor();
}

void LinkWidget::loadMultilingualDatas(EntityLink *link)
{
    BaseLinkWidget *editor = currentEditor();
    if (link && editor)
        editor->loadMultilingualDatas(mWorking.linkTarget());
}

void LinkWidget::saveMultilingualDatas(EntityLink *link)
{
    BaseLinkWidget *editor = currentEditor();
    if (!link || !editor)
        return;
    editor->saveMultilingualDatas(mWorking.linkTarget());
    storeLink(mEdited);
}

void LinkWidget::editJsAction()
{
    AdvancedLinkDialog dialog(this, mEdited);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog wrote to the edited link; without this copy the next storeLink() would put the
    // old script and flag back.
    mWorking.actionJs() = mEdited->actionJs();
    mWorking.setNoFollow(mEdited->noFollow());
    emit modified();
    emit modifiedHightPriority();
    updateAdvancedButtonText();
}

void LinkWidget::updateAdvancedButtonText()
{
    if (!mAdvanced)
        return;
    // With both set the untranslated button reads "Advanced (no-follow + JS)", with neither just
    // "Advanced".
    QStringList options;
    if (mEdited->noFollow())
        options << QStringLiteral("no-follow");
    if (!mEdited->actionJs().script().isEmpty())
        options << QStringLiteral("JS");
    QString text = tr("Advanced");
    if (!options.isEmpty())
        text += QStringLiteral(" (%1)").arg(options.join(QStringLiteral(" + ")));
    mAdvanced->setText(text);
    mAdvanced->show();
}

void LinkWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit sizeUpdated();
}
