/*
 * Builds the form's tab anew at each load: the form gets an identifier if it lacks one, one button
 * is made for each input kind that may be shown, and the title and send settings are filled. Each
 * button holds a prototype input that already names the form, so a click only has to pass on its
 * data. Edits of the send settings are already in the form when onModifyElement() records them.
 */
#include "SheetFormMainWidget.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/SendFormV2PropsWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Label.h"
#include "MainToolBarAndMenu/DraggableFormV2ButtonInput.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "Project/BasePage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int ROW_SPACING = 10;

} // namespace

SheetFormMainWidget::SheetFormMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mTitle(addTitleLabel(QString()))
    , mRows(new QVBoxLayout)
    , mSendProps(new SendFormV2PropsWidget(this))
{
    QVBoxLayout *layout = contentLayout();
    layout->addSpacing(20);
    auto *description = new QLabel(tr("Description add fields below"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(20);
    mRows->setContentsMargins(0, 0, 0, 0);
    mRows->setSpacing(0);
    layout->addLayout(mRows);
    layout->addSpacing(15);
    layout->addWidget(mSendProps);
    connect(mSendProps, &SendFormV2PropsWidget::modified, this, &SheetFormMainWidget::onModifyElement);
    layout->addStretch();
}

void SheetFormMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    auto *form = dynamic_cast<DataItemForm *>(editedDataItem());
    // Anything but a single selected form leaves the tab as it was.
    if (selection.kind != SelectionChangeObject::KIND_ONE || !form)
        return;
    clearInputRows();
    // Must come before the buttons and the title: each prototype copies the identifier, and
    // formNumber() looks the form up by it.
    ensureIdentifier(form);
    for (const QString &className : DataItemForm::formV2InputClassNames()) {
        // The pointer owns the new object until a button takes it, so a class that is not an
        // input, or is not shown on pages, is freed on the way to the next one.
        std::unique_ptr<Serializable> object(Serializable::newInstance(className));
        auto *input = dynamic_cast<DataItemFormV2Input *>(object.get());
        if (!input || !DraggableButton::isShownOnPages(input))
            continue;
        // Ownership passes to the button made by addInputButton(); keeping it here as well would
        // delete the prototype twice.
        object.release();
        addInputButton(mRows, form, input);
    }
    // The number is the form's place on the page, so the second form found gets " #2" after the
    // prefix, and it can change when forms are added or removed.
    mTitle->setText(QCoreApplication::translate("SendFormV2Props", "Form name prefix") +
                    QStringLiteral(" #%1").arg(formNumber(form->uuidSendButton())));
    mSendProps->loadProps(&form->sendProps());
}

int SheetFormMainWidget::formNumber(const QString &identifier) const
{
    const BasePage *page = refreshCurrentPageItems();
    if (!page)
        return -1;
    const QList<DataItemBase *> forms = page->itemsOfClasses({DataItemForm::staticClassName()});
    for (int i = 0; i < forms.size(); ++i) {
        const auto *form = dynamic_cast<const DataItemForm *>(forms.at(i));
        if (form && form->uuidSendButton() == identifier)
            return i + 1;
    }
    return -1;
}

void SheetFormMainWidget::onButtonInputClick(const QByteArray &data)
{
    // The new input is selected at once, and the inspector then deletes
    // this tab with the clicked button: the adding waits until the click
    // has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [data] { QuorMainToolbar::addNewComponentThroughClick(data); },
        Qt::QueuedConnection);
}

void SheetFormMainWidget::ensureIdentifier(DataItemForm *form)
{
    if (!form->uuidSendButton().isEmpty())
        return;
    // The form's own UID serves as the identifier; one that is already set is never replaced,
    // since inputs refer to it.
    form->setUuidSendButton(form->getUID());
    // The next change of a tab starts from the form as it is now, so that
    // undoing it keeps the identifier that inputs may already name.
    if (InspectorEditor *editor = inspector())
        editor->setSelectionXml(form->toString());
}

void SheetFormMainWidget::clearInputRows()
{
    // The buttons are deleted by hand because deleting a layout frees its items but not the
    // widgets in them.
    qDeleteAll(mButtons);
    mButtons.clear();
    // Each row is a layout or the spacing after it.
    while (QLayoutItem *item = mRows->takeAt(0))
        delete item;
}

void SheetFormMainWidget::addInputButton(QVBoxLayout *rows, DataItemForm *form,
                                         DataItemFormV2Input *prototype)
{
    // Set before the button is built, so that whatever the button makes of the prototype carries
    // the link to this form.
    prototype->setAssociatedFormUid(form->uuidSendButton());
    auto *button = new DraggableFormV2ButtonInput(this, prototype);
    connect(button, &DraggableButton::dataClicked, this, &SheetFormMainWidget::onButtonInputClick);
    mButtons.append(button);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button);
    row->addStretch();
    rows->addLayout(row);
    rows->addSpacing(ROW_SPACING);
}
