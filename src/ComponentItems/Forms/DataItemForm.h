#pragma once

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Forms/CommonFormStyleDatas.h"
#include "ComponentItems/Forms/DataMultiLingualForm.h"
#include "ComponentItems/Forms/DataResponsiveForm.h"
#include "ComponentItems/Forms/SendFormV2Props.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <QList>
#include <QStringList>

class BasePage;
class DataItemFormV2Input;

// A second-generation form: the send button, and everything that belongs
// to the form as a whole: the button's look, the look shared by its inputs,
// the send settings with the form identifier, and the message shown after a
// send. The inputs are free components of the same page that name the form
// by its identifier; the form finds them by searching the page.
class DataItemForm : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemForm)
public:
    // From this data version on the texts live in the button core and the
    // message; before, in the per-language records.
    static constexpr int VERSION_TEXTS_IN_CORE = 2;

    DataItemForm();

    ButtonCoreDatas &core() { return mCore; }
    ButtonCoreDatas *buttonCore() override { return &mCore; }
    CommonFormStyleDatas &inputStyles() { return mStyles; }
    const CommonFormStyleDatas &inputStyles() const { return mStyles; }
    SendFormV2Props &sendProps() { return mSendProps; }
    SmtMultiLangTextItem &successMessage() { return mSuccessMessage; }

    // The form identifier: the script's folder, the inputs' data-uuid-form
    // and the key of the page's form settings. Always folder-safe.
    QString uuidSendButton() const { return mSendProps.syncInstance().uuidSendButton(); }
    void setUuidSendButton(const QString &text) { mSendProps.syncInstance().setUuidSendButton(text); }

    // The class names of the second-generation inputs.
    static QStringList formV2InputClassNames();
    // The inputs of the page that belong to this form (those whose
    // findAssociatedForm is this form), in the order of their position on
    // the page's widest screen: top to bottom, then left to right. Empty
    // when the project has no screen to generate.
    QList<DataItemFormV2Input *> inputsOfForm(const BasePage *page);
    // The input's position among the inputs of the page being generated; -1
    // when it is not one of them.
    int inputIndex(ItemGenerationContext *context, const DataItemFormV2Input *input);
    // The keyboard order attribute of the input at that position (empty for -1).
    static QString tabIndexAttribute(int index);

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void sync() override;
    void notifyEditorChange(int) override {}
    void generateHtml(ItemGenerationContext *context) override;
    // The send settings: the project walks name and renew the form's script there.
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    void exchangeStyle(StyleExchangeRequest &request) override;
    bool supportsFeature(int flag) const override;
    QByteArray defaultContent(const LangKey &key) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

private:
    // Moves the label, tool tip and message of each language from the
    // per-language records of an older file into the core and the message.
    void convertLegacyTexts();
    // The CSS of the form's check boxes, switches and radio buttons, scoped
    // to its inputs, appended to the page's extra CSS.
    void writeCheckInputCss(ItemGenerationContext *context) const;

    DatasResponsive<DataResponsiveForm> mResp;
    DatasMultilingual<DataMultiLingualForm> mMlng;
    ButtonCoreDatas mCore;
    CommonFormStyleDatas mStyles;
    SendFormV2Props mSendProps;
    SmtMultiLangTextItem mSuccessMessage;
};
