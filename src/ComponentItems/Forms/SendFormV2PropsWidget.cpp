/*
 * Keeps a type combo and two panes in step with one send record. Loading fills all three whatever
 * the record's type, so the user can switch kinds and find the other pane already filled. An edit
 * in a pane comes in through onModify() and a pick in the combo through onTypeSendChange(); both
 * store first and emit modified() last, so a listener reads a record that already holds the edit.
 */
#include "SendFormV2PropsWidget.h"

#include "ComponentItems/Forms/SendFormV2Props.h"
#include "ComponentItems/Forms/SendPropsFormV2CustomWidget.h"
#include "ComponentItems/Forms/SendPropsFormV2StandardWidget.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QComboBox>
#include <QVBoxLayout>

SendFormV2PropsWidget::SendFormV2PropsWidget(QWidget *parent)
    : QWidget(parent)
    , mType(new QComboBox(this))
    , mStandard(new SendPropsFormV2StandardWidget(this))
    , mCustom(new SendPropsFormV2CustomWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    EditorUiStyle::applyControlStyle(mType);
    mType->addItem(QIcon(), tr("Standard send"), int(SendFormV2Props::SendType::Standard));
    mType->addItem(QIcon(), tr("Custom send"), int(SendFormV2Props::SendType::Custom));
    // activated() fires only when the user picks an entry, so filling the combo or setting its
    // index in code never stores anything.
    connect(mType, QOverload<int>::of(&QComboBox::activated), this, &SendFormV2PropsWidget::onTypeSendChange);
    layout->addWidget(mType);
    connect(mStandard, &SendPropsFormV2StandardWidget::modified, this, &SendFormV2PropsWidget::onModify);
    layout->addWidget(mStandard);
    connect(mCustom, &SendPropsFormV2CustomWidget::modified, this, &SendFormV2PropsWidget::onModify);
    layout->addWidget(mCustom);
    updateTypeSendPane();
}

void SendFormV2PropsWidget::loadProps(SendFormV2Props *props)
{
    mProps = props;
    mStandard->loadProps(props);
    mCustom->loadProps(props);
    {
        const QSignalBlocker blocker(mType);
        // Without a record, or with a type the combo does not list, the index becomes -1, which
        // chosenType() reads as 0.
        mType->setCurrentIndex(props ? mType->findData(int(props->sendType())) : -1);
    }
    updateTypeSendPane();
}

void SendFormV2PropsWidget::storeProps()
{
    if (!mProps)
        return;
    mProps->setSendType(SendFormV2Props::SendType(chosenType()));
    // Both panes are written, the hidden one too, so switching the kind loses neither the PHP code
    // nor the mail fields.
    mStandard->storeProps(*mProps);
    mCustom->storeProps(*mProps);
    setNewUpdateUuid(&mProps->syncInstance());
}

void SendFormV2PropsWidget::updateTypeSendPane()
{
    const int type = chosenType();
    mStandard->setVisible(type == int(SendFormV2Props::SendType::Standard));
    mCustom->setVisible(type == int(SendFormV2Props::SendType::Custom));
}

void SendFormV2PropsWidget::onModify()
{
    storeProps();
    emit modified();
}

void SendFormV2PropsWidget::onTypeSendChange()
{
    updateTypeSendPane();
    storeProps();
    emit modified();
}

int SendFormV2PropsWidget::chosenType() const
{
    return mType->currentIndex() < 0 ? 0 : mType->currentData().toInt();
}
