/*
 * Keeps a working copy of a send-form link: loadLink() takes the selected input names into
 * mSelected and the messages into mMessages, and saveLink() builds a fresh target from the boxes,
 * the panes and mMessages. The success message has its own path, announced by langDatasModified()
 * and moved by the two multilingual methods. loadLink() does not fill the message field, so
 * loadMultilingualDatas() must run too before a save, which otherwise stores the text still shown
 * from before.
 */
#include "LinkSendFormWidget.h"

#include "ComponentItems/Forms/DataItemFormInput.h"
#include "Controls/Link/TypeSendForm/LinkSendFormCustomWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormStandardWidget.h"
#include "DrawUtils.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/InspectorEditor.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PlainTextEdit.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "WebSynchronization/BaseSynchronizableObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString SEND_FORM_SUCCESS_PLACEHOLDER = QStringLiteral("Sent successfully !");

// Read anew at each call, so the message loaded or stored belongs to the language current at that
// moment.
LangKey sendFormLanguage()
{
    return LangKey(LanguageManager::instance()->currentLang());
}

} // namespace

LinkSendFormWidget::LinkSendFormWidget(QWidget *parent)
    : BaseLinkWidget(parent)
    , mVariables(new QVBoxLayout)
    , mType(new QComboBox(this))
    , mStandard(new LinkSendFormStandardWidget(this))
    , mCustom(new LinkSendFormCustomWidget(this))
    , mMessage(new PlainTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(tr("Choose below form variable available in your page"), this);
    caption->setWordWrap(true);
    if (EditorUiStyle::isInsideInspector(this))
        DrawUtils::setWidgetColorText(caption, EditorUiStyle::color(21));
    layout->addWidget(caption);
    layout->addSpacing(10);
    layout->addLayout(mVariables);
    layout->addSpacing(20);
    // The item data, not the position, is the type stored in the link; updateTypeSendPane() tests
    // for the same 0 and 1.
    mType->addItem(tr("Standard send"), 0);
    mType->addItem(tr("Custom send"), 1);
    EditorUiStyle::applyControlStyle(mType);
    connect(mType, QOverload<int>::of(&QComboBox::activated), this, &LinkSendFormWidget::onTypeSendChange);
    layout->addWidget(mType);
    layout->addWidget(mStandard);
    layout->addWidget(mCustom);
    connect(mStandard, &LinkSendFormStandardWidget::modified, this, &LinkSendFormWidget::modified);
    connect(mCustom, &LinkSendFormCustomWidget::modified, this, &LinkSendFormWidget::modified);
    layout->addWidget(new QLabel(tr("Success message"), this));
    mMessage->setMaximumHeight(50);
    mMessage->setPlaceholderText(SEND_FORM_SUCCESS_PLACEHOLDER);
    // textChanged also fires when code sets the text, which is why loadMultilingualDatas() blocks
    // the field's signals while filling it.
    connect(mMessage, &QPlainTextEdit::textChanged, this, &LinkSendFormWidget::langDatasModified);
    layout->addWidget(mMessage);
    connect(this, &LinkSendFormWidget::modified, this, &LinkSendFormWidget::modifiedLowPriority);
    updateTypeSendPane();
}

// The layout may hold the "no fields" label instead of boxes; the cast skips it, so the list is
// then empty.
QList<QCheckBox *> LinkSendFormWidget::variableBoxes() const
{
    QList<QCheckBox *> boxes;
    for (int i = 0; i < mVariables->count(); ++i) {
        if (auto *box = qobject_cast<QCheckBox *>(mVariables->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

void LinkSendFormWidget::focusEditor()
{
    refreshFormVariables();
}

void LinkSendFormWidget::refreshFormVariables()
{
    // takeAt() hands over the item, and deleting a layout item leaves its widget alive, so the
    // widget is deleted first. Box pointers obtained earlier from variableBoxes() dangle after
    // this loop.
    while (QLayoutItem *item = mVariables->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QList<DataItemFormInput *> inputs;
    if (BasePage *page = ManagerCurrentPage::instance()->currentPage()) {
        // The inputs as the scene holds them now.
        if (Scene *scene = GuiObjectHandler::instance()->editorScene())
            page->storeSceneState(scene);
        inputs = page->formInputItems();
    }
    const bool inInspector = EditorUiStyle::isInsideInspector(this);
    for (const DataItemFormInput *input : qAsConst(inputs)) {
        // Selections are kept by name, so an input without one could not be found again and gets
        // no box.
        if (input->inputName().isEmpty())
            continue;
        auto *box = new QCheckBox(input->inputName(), this);
        if (inInspector)
            DrawUtils::setWidgetColorText(box, EditorUiStyle::color(21));
        {
            const QSignalBlocker blocker(box);
            // The tick comes from mSelected, as last set by loadLink() or saveLink(), and the case
            // counts: a stored "Email" does not tick an input named "email".
            box->setChecked(mSelected.contains(input->inputName(), Qt::CaseSensitive));
        }
        // Connected after the initial tick, so rebuilding the list announces no change.
        connect(box, &QCheckBox::toggled, this, &LinkSendFormWidget::modified);
        mVariables->addWidget(box);
    }
    if (mVariables->count() == 0) {
        auto *none = new QLabel(tr("No valid form fields found !"), this);
        none->setWordWrap(true);
        none->setAlignment(Qt::AlignCenter);
        mVariables->addWidget(none);
    }
    if (inInspector) {
        for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto *inspector = qobject_cast<InspectorEditor *>(ancestor)) {
                // The nearest inspector is the timer's context object, so the delayed call is
                // dropped if the inspector is destroyed within the 100 ms.
                QTimer::singleShot(100, inspector, &InspectorEditor::forceInspectorRepaint);
                break;
            }
        }
    }
}

void LinkSendFormWidget::loadLink(EntityLink *link)
{
    // A null link, a link without a target and a target of another type all give null here and
    // take the else branch.
    if (auto *target = dynamic_cast<EntityLinkSendForm *>(link ? link->linkTarget() : nullptr)) {
        mStandard->loadProps(target);
        {
            const QSignalBlocker blocker(mType);
            // An unknown type makes findData() return -1, which leaves the combo without a
            // selection; currentTypeSend() then reports 0 and the standard pane shows.
            mType->setCurrentIndex(mType->findData(target->sendProperties().typeSend()));
        }
        mSelected = target->sendProperties().selectedInputs();
        mMessages = target->multilingual();
        // Must follow the assignment of mSelected, from which the new boxes take their ticks.
        refreshFormVariables();
        mCustom->loadProps(target);
    } else {
        // No message of another link goes over to the next save.
        mMessages = DatasMultilingual<DataMultilingualSendForm>();
    }
    mStandard->refreshPlaceholders();
    mMessage->setPlaceholderText(SEND_FORM_SUCCESS_PLACEHOLDER);
    // The combo's signals were blocked above, so the pane has to be switched by hand.
    updateTypeSendPane();
}

void LinkSendFormWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    // Rebuilt from the boxes alone: a name selected earlier whose input is no longer on the page
    // drops out with this save.
    mSelected.clear();
    for (const QCheckBox *box : variableBoxes()) {
        if (box->isChecked())
            mSelected << box->text();
    }
    auto *target = new EntityLinkSendForm;
    target->sendProperties().setSelectedInputs(mSelected);
    target->sendProperties().setTypeSend(static_cast<LinkSendFormProps::SendType>(currentTypeSend()));
    mStandard->storeProps(target);
    mCustom->storeProps(target);
    setNewUpdateUuid(&target->formSyncInstance());
    // Every language's message goes over to the new target; the shown one is the current language's.
    target->multilingual() = mMessages;
    // Comes after the copy of mMessages so that the text in the field replaces the current
    // language's old message; in the reverse order the copy would overwrite what was typed.
    saveMultilingualDatas(target);
    link->setTarget(target);
}

void LinkSendFormWidget::loadMultilingualDatas(EntityLinkBase *target)
{
    mStandard->refreshPlaceholders();
    mMessage->setPlaceholderText(SEND_FORM_SUCCESS_PLACEHOLDER);
    if (auto *sendForm = dynamic_cast<EntityLinkSendForm *>(target)) {
        const QSignalBlocker blocker(mMessage);
        mMessage->setPlainText(sendForm->multilingual().get(sendFormLanguage())->successMessage());
    }
}

void LinkSendFormWidget::saveMultilingualDatas(EntityLinkBase *target)
{
    if (auto *sendForm = dynamic_cast<EntityLinkSendForm *>(target)) {
        sendForm->multilingual().get(sendFormLanguage())->setSuccessMessage(mMessage->toPlainText());
        // Copied back so that the next saveLink(), which starts from mMessages, carries this text
        // even after the current language has changed.
        mMessages = sendForm->multilingual();
    }
}

void LinkSendFormWidget::onTypeSendChange()
{
    updateTypeSendPane();
    emit modified();
}

int LinkSendFormWidget::currentTypeSend() const
{
    // Without a selection currentData() is invalid; the index is tested first to make the fallback
    // to 0 explicit.
    return mType->currentIndex() < 0 ? 0 : mType->currentData().toInt();
}

void LinkSendFormWidget::updateTypeSendPane()
{
    const int type = currentTypeSend();
    mStandard->setVisible(type == 0);
    mCustom->setVisible(type == 1);
}
