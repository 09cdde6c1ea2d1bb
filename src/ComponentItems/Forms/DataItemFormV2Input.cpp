#include "DataItemFormV2Input.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "Project/BasePage.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

DataItemForm *DataItemFormV2Input::findAssociatedForm(const BasePage *page) const
{
    if (!page)
        return nullptr;
    DataItemForm *first = nullptr;
    for (DataItemBase *item : page->itemsOfClasses({DataItemForm::staticClassName()})) {
        auto *form = dynamic_cast<DataItemForm *>(item);
        if (!form)
            continue;
        if (form->uuidSendButton() == mAssociatedFormUid)
            return form;
        if (!first)
            first = form;
    }
    return first;
}

QString DataItemFormV2Input::requiredAttribute() const
{
    return mMandatory ? QStringLiteral(" required") : QString();
}

QString DataItemFormV2Input::phpFieldName(const DataItemForm *form) const
{
    Q_UNUSED(form)
    return QStringLiteral("field_") + cssId();
}

QString DataItemFormV2Input::fieldLabel(const BasePage *page) const
{
    Q_UNUSED(page)
    return mLabelName;
}

void DataItemFormV2Input::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

bool DataItemFormV2Input::supportsFeature(int flag) const
{
    return flag == FEATURE_FLOATING_MODE ? false : DataItemBase::supportsFeature(flag);
}

QMap<ScreenResponsive, QSize> DataItemFormV2Input::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(220, 30)}};
}

const AnimationProperty &DataItemFormV2Input::entranceAnimation(ItemGenerationContext *context) const
{
    const DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    return form ? form->animation() : animation();
}

void DataItemFormV2Input::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("label_name"), mLabelName);
    c.sync(QStringLiteral("mandatory"), mMandatory);
    c.sync(QStringLiteral("associatedFormUid"), mAssociatedFormUid);
}
